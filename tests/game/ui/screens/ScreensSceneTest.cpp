#include "engine/ui/Text.h"
#include "framework/core/GameState.h"
#include "framework/ui/menus/MenuManagerBase.h"
#include "game/managers/GameManager.h"
#include "tests/game/ui/InterfaceScene.h"

#include <gmock/gmock.h>

namespace Lumo::Game::UI::Tests
{
namespace
{

using OrvaneSDKSlim::GameManagerV1::eGameState;
using OrvaneSDKSlim::MenuManagerV1::MenuManagerBase;

class ScreensSceneTest : public InterfaceSceneTest
{
protected:
    // An object below the screens' parent, switched off or not.
    Engine::GameObject& Part(std::string_view i_Path) const
    {
        Engine::Transform* const found = Object("ScreensCanvas/Screens").GetTransform().Find(i_Path);
        EXPECT_NE(found, nullptr) << i_Path;
        return found->GetGameObject();
    }
    bool Shown(std::string_view i_Path) const { return Part(i_Path).ActiveInHierarchy(); }
    static bool Opened(std::string_view i_Screen) { return MenuManagerBase::Instance()->IsScreenOpened(i_Screen); }
    static eGameState State() { return Managers::GameManager::Instance()->GameState(); }
    std::string LevelLabel() const
    {
        return Part("HUD/SafeArea/Game/Root/LevelBadge/Level ID")
            .GetComponent<Engine::Text>()
            ->GetText();
    }
};

TEST_F(ScreensSceneTest, WelcomeTapStartsTheLevelAndTheHudShowsItsLabel)
{
    Boot(540, 960);
    RunUntilOpen();
    EXPECT_TRUE(Shown("Welcome/Root"));
    EXPECT_FALSE(Shown("HUD/SafeArea/Game/Root"));
    EXPECT_EQ(State(), eGameState::Idle);
    TapToStart();
    EXPECT_EQ(State(), eGameState::Playing);
    EXPECT_FALSE(Shown("Welcome/Root"));
    EXPECT_TRUE(Shown("HUD/SafeArea/Game/Root"));
    EXPECT_EQ(LevelLabel(), "LEVEL 1");
}

} // namespace
} // namespace Lumo::Game::UI::Tests
