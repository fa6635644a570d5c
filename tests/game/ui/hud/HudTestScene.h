#pragma once
// The menu test scene with the game's HUD types registered, a root configuration written from a
// JSON text of the test's own and the current level set through the storage manager.

#include "game/data/GameDataTypes.h"
#include "game/data/LevelData.h"
#include "game/ui/GameUiTypes.h"
#include "tests/framework/ui/menus/MenuTestScene.h"

#include <string_view>

namespace Lumo::Game::UI::Tests
{

class HudTestScene : public MenuTestScene
{
protected:
    HudTestScene()
    {
        Data::RegisterGameDataTypes();
        RegisterGameUiTypes();
        UseConfig("{}");
    }

    // The root configuration for the rest of the test.
    void UseConfig(std::string_view i_Json)
    {
        m_Assets.Write("config/GameConfig.json", i_Json);
        m_Assets.Reopen();
    }

    static void SetLevel(std::int32_t i_Level) { Data::LevelData::SetLevel(i_Level); }
};

} // namespace Lumo::Game::UI::Tests
