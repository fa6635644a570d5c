/*
 * Boots a real session at level 1, taps the centre of the screen and checks whether the game
 * leaves Idle, once with a TapStartsLevel object alive and once without. The helper is not called
 * by the test: its existence during the tap is the one difference between the two passes.
 */
#include "app/sim/TapStartsLevel.h"

#include "app/sim/SimSession.h"
#include "app/sim/TemporaryFolder.h"
#include "engine/input/InputState.h"
#include "engine/render/Screen.h"
#include "framework/core/GameState.h"
#include "game/managers/GameManager.h"
#include "tests/game/managers/GameFlowFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace Lumo::App::Sim
{
namespace
{

using OrvaneSDKSlim::GameManagerV1::eGameState;

// A tap in the middle of the play field of the real game, with and without the helper that
// `lumo play` holds: only with it does the loaded level start.
TEST(TapStartsLevelTest, TheFirstTapStartsTheLoadedLevelOnlyWhenAsked)
{
    for (const bool helped : {true, false})
    {
        SCOPED_TRACE(helped ? "with the helper" : "without it");
        std::string problem;
        // Outlives the session, which is declared later and so destroyed earlier. Each pass gets a
        // folder of its own.
        std::optional<TemporaryFolder> data = TemporaryFolder::Create("lumo-tap-start", problem);
        ASSERT_TRUE(data) << problem;
        SimSetup setup;
        setup.AssetsFolder = Game::Managers::Tests::RepositoryAssets();
        setup.DataFolder = data->Path();
        setup.Level = 1;
        std::unique_ptr<SimSession> session = SimSession::Boot(std::move(setup), problem);
        ASSERT_NE(session, nullptr) << problem;
        ASSERT_TRUE(session->RunFrames(30, problem)) << problem;
        Game::Managers::GameManager* const manager = Game::Managers::GameManager::Instance();
        ASSERT_NE(manager, nullptr);
        // The tap proves something only if the level is still waiting at this point.
        ASSERT_EQ(manager->GameState(), eGameState::Idle);

        // Left empty in the pass without the helper.
        std::optional<TapStartsLevel> tapStartsLevel;
        if (helped)
            tapStartsLevel.emplace();
        // Half of each side: a screen of 1000 by 600 gives (500, 300).
        const glm::vec2 middle = Engine::Screen::Size() * 0.5f;
        Engine::Input().InjectPointerDown(middle);
        // Frames run between press and release so that the game sees them as two separate steps,
        // and again after the release so it can react.
        ASSERT_TRUE(session->RunFrames(2, problem)) << problem;
        Engine::Input().InjectPointerUp(middle);
        ASSERT_TRUE(session->RunFrames(2, problem)) << problem;
        EXPECT_EQ(manager->GameState(), helped ? eGameState::Playing : eGameState::Idle);
    }
}

} // namespace
} // namespace Lumo::App::Sim
