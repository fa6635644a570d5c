/*
 * Checks how a level number selects a colour scheme and a building, how sides and enemy kinds map
 * to colours, and how a scheme is written to and read back from shared materials and a camera. The
 * selection tests fill the data structures by hand, and the apply and save tests use materials
 * made in memory. The last test runs the whole chain from JSON files through the configuration
 * singletons, so it has to register types and write its files before asking for an instance, and
 * detach the instance source at the end.
 */
#include "game/data/GraphicData.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/characters/CharacterEnemyBase.h"
#include "game/data/GameConfig.h"
#include "game/data/GameConfigDev.h"
#include "game/data/GameDataTypes.h"
#include "game/data/MaterialData.h"
#include "tests/engine/assets/AssetFolder.h"

#include <gtest/gtest.h>
#include <memory>

namespace Lumo::Game::Data::Tests
{
namespace
{

using Characters::CharacterBase;
using Characters::CharacterEnemyBase;
using ColorSchemeData = ColorSchemesData::ColorSchemeData;

// Puts the shade into a different set of channels for each of the five colours, so for any shade
// other than 0 no two of them are equal and a mixed-up member shows in a comparison. A shade of
// 0.6 gives (0.6, 0, 0) for the first and (0, 0.6, 0.6) for the last.
ColorSchemeData Scheme(const float i_Shade)
{
    return {Engine::Color(i_Shade, 0.0f, 0.0f), Engine::Color(0.0f, i_Shade, 0.0f, 1.0f),
            Engine::Color(0.0f, 0.0f, i_Shade), Engine::Color(i_Shade, i_Shade, 0.0f),
            Engine::Color(0.0f, i_Shade, i_Shade)};
}

// Every three levels the next scheme, wrapping after the last; a step of 0 (or below) pins the
// first scheme; levels below 1 count as level 1.
TEST(ColorSchemesDataTest, SchemeByLevel)
{
    ColorSchemesData schemes;
    schemes.m_ColorSchemeDatas = {Scheme(0.1f), Scheme(0.2f), Scheme(0.3f)};
    struct Case
    {
        int Step;
        int Level;
        int Scheme;
    };
    // Columns are step, level and expected index. The rows follow (level - 1) / step in whole
    // numbers, modulo the three schemes: step 3 at level 4 gives 3 / 3 = 1, level 10 gives 9 / 3 =
    // 3 and wraps to 0, and step 2 at level 6 gives 5 / 2 = 2.
    const Case cases[] = {{3, 1, 0},  {3, 3, 0},  {3, 4, 1},  {3, 6, 1}, {3, 7, 2}, {3, 9, 2},
                          {3, 10, 0}, {3, 0, 0},  {3, -5, 0}, {1, 2, 1}, {1, 4, 0}, {0, 1, 0},
                          {0, 8, 0},  {-2, 8, 0}, {2, 3, 1},  {2, 6, 2}, {2, 7, 0}};
    for (const Case& c : cases)
    {
        schemes.m_ColorSchemeStep = c.Step;
        const ColorSchemeData* const chosen = schemes.ColorSchemeForLevel(c.Level);
        ASSERT_NE(chosen, nullptr);
        // The address is compared, so the method must hand out the element in the list itself, not
        // a copy of it.
        EXPECT_EQ(chosen, &schemes.m_ColorSchemeDatas[static_cast<std::size_t>(c.Scheme)])
            << "step " << c.Step << " level " << c.Level;
    }
    // An empty list has no scheme to point at: the lookup returns null, and the colour getter
    // falls back to white instead of dereferencing it.
    schemes.m_ColorSchemeDatas.clear();
    EXPECT_EQ(schemes.ColorSchemeForLevel(1), nullptr);
    EXPECT_EQ(schemes.Player(), Engine::Color::White());
}

TEST(BuildingDataTest, BuildingChangesWithEveryLevelAndRepeats)
{
    BuildingData buildings;
    EXPECT_EQ(buildings.GetBuildingForLevel(1), nullptr);
    // The three entries are default-made and alike, so only their addresses tell them apart in the
    // checks below.
    buildings.m_Buildings.resize(3);
    const int levels[] = {1, 2, 3, 4, 5, 7, 0, -3};
    // Paired with the levels by position, so both arrays need the same length. The index is (level
    // - 1) modulo 3: level 5 gives 4 % 3 = 1 and level 7 gives 6 % 3 = 0, while 0 and -3 count as
    // level 1.
    const int expected[] = {0, 1, 2, 0, 1, 0, 0, 0};
    for (std::size_t i = 0; i < std::size(levels); ++i)
        EXPECT_EQ(buildings.GetBuildingForLevel(levels[i]),
                  &buildings.m_Buildings[static_cast<std::size_t>(expected[i])])
            << "level " << levels[i];
}

// Without a storage manager the level is 1, so the first scheme is the current one.
TEST(ColorSchemesDataTest, CharacterColourBySide)
{
    ColorSchemesData schemes;
    schemes.m_Neutral = Engine::Color(0.5f, 0.5f, 0.5f);
    // Deliberately unlike the enemy colour of either scheme, so the checks can tell which of the
    // two sources was used.
    schemes.m_Enemy = Engine::Color(0.9f, 0.9f, 0.9f);
    schemes.m_ColorSchemeDatas = {Scheme(0.4f), Scheme(0.8f)};
    using eTypeCharacter = CharacterBase::eTypeCharacter;
    EXPECT_EQ(schemes.GetCharacterColor(eTypeCharacter::Player), Scheme(0.4f).Player);
    EXPECT_EQ(schemes.GetCharacterColor(eTypeCharacter::Enemy), Scheme(0.4f).Enemy);
    EXPECT_EQ(schemes.GetCharacterColor(eTypeCharacter::Neutral), schemes.m_Neutral);
    // A value outside the three sides checked above falls back to the neutral colour.
    EXPECT_EQ(schemes.GetCharacterColor(static_cast<eTypeCharacter>(7)), schemes.m_Neutral);
    EXPECT_EQ(schemes.Enemy(), Scheme(0.4f).Enemy) << "the data's own enemy colour is not the scheme's";
}

TEST(EnemyColorDataTest, ColourByEnemyKind)
{
    EnemyColorData colors;
    colors.m_Bat = Engine::Color(1.0f, 0.0f, 0.0f);
    colors.m_BatShield = Engine::Color(0.0f, 1.0f, 0.0f);
    colors.m_Shooting = Engine::Color(0.0f, 0.0f, 1.0f);
    using eEnemyType = CharacterEnemyBase::eEnemyType;
    EXPECT_EQ(colors.GetColor(eEnemyType::Bat), colors.m_Bat);
    EXPECT_EQ(colors.GetColor(eEnemyType::BatShield), colors.m_BatShield);
    EXPECT_EQ(colors.GetColor(eEnemyType::Shooting), colors.m_Shooting);
    // An unknown kind gets the bat colour, so every enemy has some colour even if its kind has no
    // entry.
    EXPECT_EQ(colors.GetColor(static_cast<eEnemyType>(9)), colors.m_Bat);
}

class ColorSchemeApplyTest : public ::testing::Test
{
protected:
    ColorSchemeApplyTest()
    {
        m_Materials.Ground = Bind("Ground");
        m_Materials.Player = Bind("Player");
        m_Materials.Enemy = Bind("Enemy");
        m_Materials.PlayerBullet = Bind("PlayerBullet");
        m_Materials.EnemyBullet = Bind("EnemyBullet");
        m_Materials.Building = Bind("Building");
        m_Materials.Neutral = Bind("Neutral");
        m_Camera.GetGameObject().SetTag(std::string(Engine::Camera::MainCameraTag));
    }
    // Pairs a path with a material that already exists in memory, so the reference is bound from
    // the start and these tests write no asset files.
    static MaterialData::MaterialRef Bind(const std::string& i_Name)
    {
        return {"materials/" + i_Name + ".json", std::make_shared<Engine::Material>(i_Name)};
    }

    MaterialData m_Materials;
    Engine::Engine m_Engine;
    // The initialiser uses the engine, so this member must stay declared after it. The reference
    // points into the engine's scene and is valid only as long as the engine is.
    Engine::Camera& m_Camera = m_Engine.GetScene().CreateGameObject("Camera").AddComponent<Engine::Camera>();
};

// Each shared material takes its colour; the enemies take the colour handed in (the current
// scheme's), the background loses its alpha, and a missing material or camera is skipped.
TEST_F(ColorSchemeApplyTest, ApplyRecoloursTheSharedMaterialsAndTheSky)
{
    const ColorSchemeData scheme = Scheme(0.6f);
    // Differs from the scheme's own enemy colour, so the two enemy checks below fail if ApplyTo
    // uses its own member instead of the argument.
    const Engine::Color currentEnemy(0.25f, 0.5f, 0.75f);
    scheme.ApplyTo(m_Materials, &m_Camera, currentEnemy);
    EXPECT_EQ(m_Materials.Ground->GetColor(), scheme.Ground);
    EXPECT_EQ(m_Materials.Player->GetColor(), scheme.Player);
    EXPECT_EQ(m_Materials.PlayerBullet->GetColor(), scheme.Player);
    EXPECT_EQ(m_Materials.Enemy->GetColor(), currentEnemy);
    EXPECT_EQ(m_Materials.EnemyBullet->GetColor(), currentEnemy);
    EXPECT_EQ(m_Materials.Building->GetColor(), scheme.Buildings);
    EXPECT_EQ(m_Materials.Neutral->GetColor(), Engine::Color::White()) << "neutrals keep their material";
    EXPECT_EQ(m_Camera.BackgroundColor(), scheme.Background.WithAlpha(0.0f));

    MaterialData partial;
    // Copying the reference shares the material, so recolouring through the partial set is visible
    // in the full one: its ground goes from shade 0.6 to 0.2. The other references stay unbound,
    // and the camera passed is null.
    partial.Ground = m_Materials.Ground;
    Scheme(0.2f).ApplyTo(partial, nullptr, currentEnemy);
    EXPECT_EQ(m_Materials.Ground->GetColor(), Scheme(0.2f).Ground);
}

TEST_F(ColorSchemeApplyTest, SaveCapturesGroundBuildingAndBackground)
{
    m_Materials.Ground->SetColor(Engine::Color(0.1f, 0.2f, 0.3f));
    m_Materials.Building->SetColor(Engine::Color(0.4f, 0.5f, 0.6f));
    // Set to something the scheme does not hold, so capturing the player material by mistake would
    // change the scheme's player colour and fail the last check.
    m_Materials.Player->SetColor(Engine::Color(0.7f, 0.8f, 0.9f));
    m_Camera.SetBackgroundColor(Engine::Color(0.3f, 0.3f, 0.3f, 0.0f));
    // Starts with colours unlike the ones set above, so a match afterwards can only come from the
    // capture.
    ColorSchemeData scheme = Scheme(1.0f);
    scheme.SaveFrom(m_Materials, &m_Camera);
    EXPECT_EQ(scheme.Ground, Engine::Color(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(scheme.Buildings, Engine::Color(0.4f, 0.5f, 0.6f));
    EXPECT_EQ(scheme.Background, Engine::Color(0.3f, 0.3f, 0.3f, 0.0f));
    EXPECT_EQ(scheme.Player, Scheme(1.0f).Player) << "character colours are not captured";
}

// The whole path from the files: the root configuration's reset applies the level's scheme to
// the materials the development configuration names, and every renderer on them follows.
TEST(GraphicDataConfigTest, InitNewGameAppliesTheCurrentSchemeToTheConfiguredMaterials)
{
    RegisterGameDataTypes();
    Engine::Tests::AssetFolder folder;
    // All materials start white, a colour neither scheme contains, so a material the reset fails
    // to reach is noticed.
    for (const char* name : {"Ground", "Player", "Enemy", "PlayerBullet", "EnemyBullet", "Building"})
        folder.Write(std::string("materials/") + name + ".json", R"({"m_Color": "#ffffff"})");
    folder.Write("config/GameConfigDev.json", R"({"MaterialData": {
        "Ground": "materials/Ground.json", "Player": "materials/Player.json", "Enemy": "materials/Enemy.json",
        "PlayerBullet": "materials/PlayerBullet.json", "EnemyBullet": "materials/EnemyBullet.json",
        "Building": "materials/Building.json"}})");
    // The second scheme is all black, so picking the wrong one fails every colour check below.
    folder.Write("config/GameConfig.json", R"({"GraphicData": {"ColorSchemes": {
        "m_ColorSchemeStep": 2,
        "m_ColorSchemeDatas": [
          {"Ground": "#102030", "Background": "#405060", "Buildings": "#708090", "Player": "#a0b0c0", "Enemy": "#d0e0f0"},
          {"Ground": "#000000", "Background": "#000000", "Buildings": "#000000", "Player": "#000000", "Enemy": "#000000"}]}}})");
    GameConfig* const config = GameConfig::Instance();
    const GameConfigDev* const dev = GameConfigDev::Instance();
    ASSERT_NE(config, nullptr);
    ASSERT_NE(dev, nullptr);
    // Confirms that the file was really read before the colours are judged; the first scheme is
    // also indexed further down.
    ASSERT_EQ(config->GraphicData.ColorSchemes.m_ColorSchemeDatas.size(), 2u);
    EXPECT_EQ(config->GraphicData.ColorSchemes.m_ColorSchemeStep, 2);

    // At level 1 with step 2 the index is (1 - 1) / 2 = 0, hence the first scheme.
    config->InitNewGame();
    const ColorSchemeData& first = config->GraphicData.ColorSchemes.m_ColorSchemeDatas[0];
    EXPECT_EQ(dev->MaterialData.Ground->GetColor(), first.Ground);
    EXPECT_EQ(dev->MaterialData.Building->GetColor(), first.Buildings);
    EXPECT_EQ(dev->MaterialData.Player->GetColor(), first.Player);
    EXPECT_EQ(dev->MaterialData.PlayerBullet->GetColor(), first.Player);
    // The applied scheme is also the current one here, so the enemy materials match its own enemy
    // colour, unlike in the ApplyTo test.
    EXPECT_EQ(dev->MaterialData.Enemy->GetColor(), first.Enemy);
    EXPECT_EQ(dev->MaterialData.EnemyBullet->GetColor(), first.Enemy);
    // The instance source is static and outlives this test, so it is cleared to keep this
    // configuration from reaching later tests.
    OrvaneSDKSlim::GameConfigBase::SetInstanceSource(nullptr);
}

} // namespace
} // namespace Lumo::Game::Data::Tests
