/*
 * Gives a test real asset files to load instead of hand-built objects. The constructor registers
 * the game types, writes the configuration, sprites and templates, and then loads the sprites.
 * Prizes() wraps those sprites as reel symbols and SpawnReel() instantiates the reel template in
 * the caller's scene, so the reel's references are resolved from JSON.
 */
#pragma once
// A small asset folder for the slot machine's tests: three symbol sprites of different sizes, an
// icon template and a reel template whose strip starts at (x0, y0) = (40, 330) with a spacing of
// 100; the root configuration is the test's own JSON text.

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Scene.h"
#include "engine/ui/Sprite.h"
#include "game/GameTypes.h"
#include "game/ui/slot/PrizeData.h"
#include "game/ui/slot/SlotLine.h"
#include "tests/engine/assets/AssetFolder.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Game::UI::Tests
{

class SlotTestAssets
{
public:
    // These three repeat the numbers in the reel template below (m_AnchoredPosition 40, 330 and
    // m_DeltaPosition 100); change both together.
    static constexpr float k_X0 = 40.0f;
    static constexpr float k_Y0 = 330.0f;
    static constexpr float k_Delta = 100.0f;

    explicit SlotTestAssets(std::string_view i_Config = "{}")
    {
        // The templates name SlotLine and SlotPrizeIcon by their type strings, so the types are
        // registered before a template is loaded.
        Game::RegisterGameTypes();
        m_Folder.Write("config/GameConfig.json", i_Config);
        const char* const names[] = {"coins", "weapon", "skin"};
        // Squares of 60, 70 and 80 units, so a test can tell from an icon's size which symbol it
        // shows.
        for (int i = 0; i < 3; ++i)
            m_Folder.Write(
                std::string("sprites/") + names[i] + ".json",
                R"({"m_Texture": "textures/ui.png", "m_TextureSize": [256, 256], "m_Rect": [0, 0, )" +
                    std::to_string(60 + 10 * i) + ", " + std::to_string(60 + 10 * i) + "]}");
        m_Folder.Write("templates/Icon.json", R"({"name": "Icon", "components": [
            {"type": "RectTransform", "id": "rect"}, {"type": "Image", "id": "image"},
            {"type": "SlotPrizeIcon", "fields": {"Self": "#rect", "Image": "#image"}}]})");
        // A value with # refers to an id inside this template: #start is the Start child's
        // rectangle, #icons the Icons object.
        m_Folder.Write("templates/Reel.json", R"({"name": "Reel", "components": [
            {"type": "RectTransform"},
            {"type": "SlotLine", "fields": {"m_PositionStart": "#start", "m_Icons": "#icons", "m_DeltaPosition": 100,
              "m_SlotPrizeIconTemplate": "templates/Icon.json",
              "m_Scale": {"m_IsWork": true, "m_Scale": 0.5, "m_PositionScaleStart": 100, "m_PositionScaleFinish": 300}}}],
          "children": [
            {"name": "Start", "components": [{"type": "RectTransform", "id": "start", "fields": {"m_AnchoredPosition": [40, 330]}}]},
            {"name": "Icons", "id": "icons", "components": [{"type": "RectTransform"}]}]})");
        // Runs after the files are written and in the order of names; Prizes() relies on index 0,
        // 1 and 2 being coins, weapon and skin.
        for (int i = 0; i < 3; ++i)
            m_Sprites.push_back(
                m_Folder.Assets().Load<Engine::Sprite>(std::string("sprites/") + names[i] + ".json"));
    }

    // Coins, Weapon and Skin, one symbol each, in that order.
    std::vector<PrizeData> Prizes() const
    {
        const ePrize prizes[] = {ePrize::Coin, ePrize::Weapon, ePrize::Skin};
        const char* const names[] = {"Coins", "Weapon", "Skin"};
        std::vector<PrizeData> symbols;
        for (int i = 0; i < 3; ++i)
        {
            PrizeData symbol;
            symbol.Prize = prizes[i];
            symbol.Name = names[i];
            // The reference's path leaves out the .json ending that Load was given above.
            symbol.Icon = Engine::AssetRef<Engine::Sprite>(std::string("sprites/") + names[i], m_Sprites[i]);
            symbols.push_back(std::move(symbol));
        }
        return symbols;
    }

    SlotLine* SpawnReel(Engine::Scene& io_Scene) const
    {
        const Engine::TemplateRef<SlotLine> reel(
            "templates/Reel.json", m_Folder.Assets().Load<Engine::Template>("templates/Reel.json"));
        return Engine::Instantiate(reel, io_Scene);
    }

private:
    Engine::Tests::AssetFolder m_Folder;
    std::vector<std::shared_ptr<Engine::Sprite>> m_Sprites;
};

} // namespace Lumo::Game::UI::Tests
