/*
 * Presses the play, restart and next-level buttons on a booted game and checks the resulting game
 * state, level number and traced flow events. Each test calls Boot() first, adds a button to the
 * running scene, presses it and counts events by name with Count. Restart and next level are
 * checked only after Run(3), so a reset that follows the press a little later is counted too.
 */
#include "engine/audio/AudioSource.h"
#include "framework/audio/SoundManager.h"
#include "game/data/LevelData.h"
#include "game/ui/buttons/ButtonNextLevel.h"
#include "game/ui/buttons/ButtonPlay.h"
#include "game/ui/buttons/ButtonRestart.h"
#include "tests/game/managers/GameFlowFixture.h"

#include <gtest/gtest.h>

namespace Lumo::Game::UI::Tests
{
namespace
{

using Managers::Tests::GameFlowTest;
using OrvaneSDKSlim::GameManagerV1::eGameState;

// The menu buttons that drive the game flow, on the booted persistent scene.
class GameFlowButtonsTest : public GameFlowTest
{
protected:
    template <typename T> T& Add() { return Scene().CreateGameObject("Button").AddComponent<T>(); }
};

TEST_F(GameFlowButtonsTest, PlayStartsTheLevelOnThePressWithoutAClick)
{
    Boot();
    Add<ButtonPlay>().OnPointerDown(Engine::PointerEventData{});
    EXPECT_EQ(Game().GameState(), eGameState::Playing);
    EXPECT_EQ(Count("OnLevelStarted"), 1u);
    // No interface click plays (the scene's sound manager keeps its interface source silent).
    const Engine::AudioSource* const clicks = OrvaneSDKSlim::SoundManager::Instance()->SFXUIAudioSource.Get();
    EXPECT_TRUE(clicks == nullptr || !clicks->IsPlaying());
}

TEST_F(GameFlowButtonsTest, RestartReportsTheLossFirstOnlyWhenAsked)
{
    struct Case
    {
        bool SetLevelFail;
        std::size_t Failures;
    };
    for (const Case test : {Case{false, 0}, Case{true, 1}})
    {
        SCOPED_TRACE(testing::Message() << "m_SetLevelFail " << test.SetLevelFail);
        // The old session and its trace go before the next Boot(); with the trace kept, the second
        // case would count two OnGameReset events instead of one.
        m_Session.reset();
        m_Trace.clear();
        Boot();
        Game().LevelStarted();
        ButtonRestart& restart = Add<ButtonRestart>();
        restart.m_SetLevelFail = test.SetLevelFail;
        restart.Down();
        Run(3);
        EXPECT_EQ(Count("OnLevelFailedNoContinue"), test.Failures);
        EXPECT_EQ(Count("OnGameReset"), 1u);
        // A restart stays on level 1, whether or not it reported the loss.
        EXPECT_EQ(Data::LevelData::Level(), 1);
    }
}

TEST_F(GameFlowButtonsTest, NextLevelRaisesTheLevelAndResetsTheGame)
{
    Boot();
    Add<ButtonNextLevel>().Down();
    Run(3);
    // One press moves the level from 1 to 2.
    EXPECT_EQ(Data::LevelData::Level(), 2);
    EXPECT_EQ(Count("OnGameReset"), 1u);
}

} // namespace
} // namespace Lumo::Game::UI::Tests
