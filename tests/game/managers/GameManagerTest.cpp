#include "game/managers/GameManager.h"

#include "engine/core/Time.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/tween/TweenManager.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/StorageManager.h"
#include "framework/core/TweenIds.h"
#include "game/data/LevelData.h"
#include "game/managers/LevelObject.h"
#include "game/managers/LevelSpawner.h"
#include "game/objects/Path.h"
#include "game/objects/PathPoint.h"
#include "tests/game/managers/GameFlowFixture.h"

#include <gmock/gmock.h>

namespace Lumo::Game::Managers::Tests
{
namespace
{
using App::Sim::SimTraceKind;
using Data::LevelData;
using OrvaneSDKSlim::GameManagerV1::eGameState;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using Extra = GameManager::eExtraGameState;

class GameManagerTest : public GameFlowTest
{
protected:
    void KillEverythingThatCounts()
    {
        for (const char* name : {"Enemy 1", "Enemy 2", "Enemy 3", "Target 1"})
            Kill(name);
    }
    std::int32_t Stored(std::string_view i_Key) { return m_Session->Prefs().GetInt(i_Key, -1); }
};

TEST_F(GameManagerTest, BootLoadsTheLevelOnceAndWaitsIdle)
{
    Boot();
    EXPECT_EQ(Game().GameState(), eGameState::Idle);
    EXPECT_EQ(Game().ExtraGameState(), Extra::Idle);
    EXPECT_EQ(Count("OnLevelLoaded"), 1u);
    EXPECT_EQ(Count("InitCompletedListeners"), 1u);
    EXPECT_EQ(LevelData::Level(), 1);
    EXPECT_EQ(OrvaneSDKSlim::GameManagerV1::GameManagerBase::TargetFrameRate(), 60);
    EXPECT_EQ(LevelSpawner::Instance()->LevelObject()->EnemyCount(), 4);
}

TEST_F(GameManagerTest, ASecondGameManagerRemovesItselfWithoutLoadingALevel)
{
    Boot();
    GameManager& first = Game();
    EXPECT_TRUE(Scene().CreateGameObject("Second").AddComponent<GameManager>().IsDestroyedAsDuplicate());
    EXPECT_TRUE(
        Scene().CreateGameObject("Second spawner").AddComponent<LevelSpawner>().IsDestroyedAsDuplicate());
    Run(2);
    EXPECT_EQ(Count("OnLevelLoaded"), 1u);
    EXPECT_EQ(Count("InitCompletedListeners"), 1u);
    EXPECT_EQ(&Game(), &first);
    Kill("Enemy 1");
    EXPECT_EQ(Count("PreLevelCompletedListeners"), 0u); // one manager counted the death
}

TEST_F(GameManagerTest, KillingEveryEnemyAndMustKillTargetWinsBeforeAnyClaim)
{
    Boot();
    Game().LevelStarted();
    EXPECT_EQ(Game().ExtraGameState(), Extra::Playing);
    Engine::Time::SetTimeScale(0.25f); // in slow motion when the last enemy falls
    Kill("Enemy 1");
    Kill("Enemy 2");
    Kill("Target 1");
    EXPECT_EQ(Count("PreLevelCompletedListeners"), 0u);
    Kill("Enemy 3");
    EXPECT_EQ(Count("PreLevelCompletedListeners"), 1u);
    EXPECT_EQ(Game().ExtraGameState(), Extra::Finished);
    EXPECT_EQ(Game().GameState(), eGameState::Playing); // until the reward is claimed
    // The bump: the highest level is the next one, the current level stays.
    EXPECT_EQ(LevelData::Level(), 1);
    EXPECT_EQ(LevelData::MaxLevel(), 2);
    // The bystander and the optional target can stay; a death after the win changes nothing.
    Kill("Target 2");
    Kill("Bystander");
    EXPECT_EQ(Count("PreLevelFailedNoContinueListeners"), 0u);
    EXPECT_EQ(Game().ExtraGameState(), Extra::Finished);
    // Back to normal speed at the player's return rate (1.5 per real second): 0.5 s, 30 frames
    // counting the one of the win.
    Run(27);
    EXPECT_LT(Engine::Time::TimeScale(), 1.0f);
    Run(3);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);

    // The claim: a second bump for the same win is harmless.
    Game().LevelCompleted();
    EXPECT_EQ(Game().GameState(), eGameState::Finished);
    EXPECT_EQ(LevelData::MaxLevel(), 2);
    EXPECT_EQ(Stored("TotalGameWins"), 1);
    EXPECT_TRUE(OrvaneSDKSlim::AdsManager::Instance()->IsLastLevelCompleted());
    EXPECT_THAT(Traced(SimTraceKind::Event), IsSupersetOf({"GameAnalyticsEvent", "OnLevelCompleted"}));
}

TEST_F(GameManagerTest, TheLastEnemyDyingBeforeTheTapWinsAtOnce)
{
    Boot();
    KillEverythingThatCounts();
    EXPECT_EQ(Game().ExtraGameState(), Extra::Finished);
    EXPECT_EQ(Count("PreLevelCompletedListeners"), 1u);
}

TEST_F(GameManagerTest, PlayerDeathAfterTheWinDoesNotLoseIt)
{
    Boot({.DummyAds = true});
    Game().LevelStarted();
    KillEverythingThatCounts();
    Kill("Player");
    EXPECT_EQ(Game().ExtraGameState(), Extra::Finished);
    EXPECT_EQ(Game().GameState(), eGameState::Playing);
    EXPECT_EQ(Count("OnLevelFailed"), 0u);
    EXPECT_EQ(Count("PreLevelFailedNoContinueListeners"), 0u);
}

TEST_F(GameManagerTest, WithoutARewardedVideoThePlayersDeathLosesWithNoContinue)
{
    Boot({.DummyAds = false});
    Game().LevelStarted();
    Kill("Player");
    EXPECT_EQ(Game().ExtraGameState(), Extra::GameOver);
    EXPECT_EQ(Count("OnLevelFailed"), 0u);
    EXPECT_EQ(Count("PreLevelFailedNoContinueListeners"), 1u);
    EXPECT_EQ(Game().GameState(), eGameState::Playing); // until the restart button
    // The restart button: the loss is counted, then the game restarts a frame later.
    Game().GameOver(true);
    EXPECT_EQ(Game().GameState(), eGameState::GameOver);
    EXPECT_EQ(Stored("TotalAttempts"), 1);
    EXPECT_EQ(Stored("CurrentLevelAttempts"), 1);
    EXPECT_FALSE(OrvaneSDKSlim::AdsManager::Instance()->IsLastLevelCompleted());
    // The last enemy dying after the player changes nothing.
    KillEverythingThatCounts();
    EXPECT_EQ(Count("PreLevelCompletedListeners"), 0u);
}

TEST_F(GameManagerTest, KillingTheBystanderLosesTheLevel)
{
    Boot({.DummyAds = true});
    Game().LevelStarted();
    Kill("Bystander");
    EXPECT_EQ(Game().ExtraGameState(), Extra::GameOver);
    EXPECT_EQ(Count("PreLevelFailedNoContinueListeners"), 1u);
    EXPECT_EQ(Count("OnLevelFailed"), 0u);
}

TEST_F(GameManagerTest, OneContinueIsOfferedThenTheNextDeathLoses)
{
    Boot({.DummyAds = true});
    ASSERT_EQ(Game().MaxContinueAmount(), 1);
    Game().LevelStarted();
    Kill("Player");
    EXPECT_EQ(Game().GameState(), eGameState::GamePreOver);
    EXPECT_EQ(Game().ExtraGameState(), Extra::GameOver);
    EXPECT_EQ(Count("OnLevelFailed"), 1u);

    Game().LevelContinue();
    EXPECT_EQ(Game().GameState(), eGameState::Playing);
    EXPECT_EQ(Game().ExtraGameState(), Extra::Playing);
    EXPECT_EQ(Game().CurrContinueAmount(), 1);
    EXPECT_EQ(Count("OnLevelContinue"), 1u);
    // The revived player is a new character under the level root.
    Characters::CharacterBase* revived = nullptr;
    for (Characters::CharacterBase* character : Scene().FindObjectsOfType<Characters::CharacterBase>())
        if (character->IsMainPlayer())
            revived = character;
    ASSERT_NE(revived, nullptr);
    EXPECT_EQ(revived->GetTransform().Parent(), LevelSpawner::Root());

    revived->Damage(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f), {}, 1);
    EXPECT_EQ(Count("OnLevelFailed"), 1u);
    EXPECT_EQ(Count("PreLevelFailedNoContinueListeners"), 1u);
    Game().GameOver(false); // no continues left: the no-continue path even without the flag
    EXPECT_EQ(Game().GameState(), eGameState::GameOver);
}

TEST_F(GameManagerTest, AContinueRespawnsAtTheLastClearedControlPoint)
{
    Boot({.DummyAds = true});
    Game().LevelStarted();
    // Control point 0 has nothing assigned and 2 is cleared; Enemy 1 (at a plain point) still
    // stands and does not matter; point 3, where the player fell, still has Enemy 3.
    Kill("Enemy 2");
    GameManager::s_LastContolPointIndex = 3;
    Kill("Player");
    Game().LevelContinue();
    EXPECT_EQ(GameManager::s_LastContolPointIndex, 2);
    const Engine::Transform& player = *Scene().Find("Player")->GetComponent<Engine::Transform>();
    EXPECT_EQ(player.Position(), glm::vec3(0.0f, 0.0f, 10.0f));
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(player.Rotation()).y), 90.0f, 1e-3f);
}

TEST_F(GameManagerTest, AContinueWithNoClearedControlPointRespawnsAtTheStart)
{
    Boot({.DummyAds = true});
    Game().LevelStarted();
    GameManager::s_SpawnPosition = glm::vec3(0.0f, 0.0f, -2.0f);
    GameManager::s_LastContolPointIndex = 3;
    // Point 0 has nothing assigned, so it would count as cleared: the first control point to walk
    // is then point 2, which is still held.
    LevelSpawner::Instance()->LevelObject()->Path()->GetPathPoint(0)->IsControlPoint = false;
    Kill("Player");
    Game().LevelContinue();
    EXPECT_EQ(GameManager::s_LastContolPointIndex, -1);
    const Engine::Transform& player = *Scene().Find("Player")->GetComponent<Engine::Transform>();
    EXPECT_EQ(player.Position(), glm::vec3(0.0f, 0.0f, -2.0f));
    EXPECT_EQ(player.Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(GameManagerTest, LastClearedControlPointStopsAtTheFirstOneStillHeld)
{
    Boot();
    const Objects::Path& path = *LevelSpawner::Instance()->LevelObject()->Path();
    struct Case
    {
        const char* Kills;
        std::int32_t LastControlPoint;
        std::int32_t Expected;
    };
    // Kills are cumulative from row to row.
    const Case cases[] = {
        {"", -1, -1},       // no point walked
        {"", 0, 0},         // point 0 has nothing assigned
        {"", 4, 0},         // point 2 still held
        {"Enemy 2", 1, 0},  // point 2 not reached
        {"Enemy 2", 4, 2},  // point 3 still has Enemy 3 and Target 1
        {"Enemy 3", 4, 2},  // and still Target 1
        {"Target 1", 4, 3}, // all clear; point 4 is no control point
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "after killing '" << test.Kills << "' up to " << test.LastControlPoint);
        if (*test.Kills != '\0' && Scene().Find(test.Kills) != nullptr)
            Kill(test.Kills);
        EXPECT_EQ(GameManager::LastClearedControlPoint(path, test.LastControlPoint), test.Expected);
    }
}

TEST_F(GameManagerTest, PauseChangesOnlyAPlayingGameButAlwaysTells)
{
    Boot();
    Game().PauseGame();
    EXPECT_EQ(Game().GameState(), eGameState::Idle);
    Game().UnPauseGame();
    EXPECT_EQ(Game().GameState(), eGameState::Idle);
    Game().LevelStarted();
    Game().PauseGame();
    EXPECT_EQ(Game().GameState(), eGameState::Paused);
    Game().UnPauseGame();
    EXPECT_EQ(Game().GameState(), eGameState::Playing);
    EXPECT_EQ(Count("OnGamePause"), 2u);
    EXPECT_EQ(Count("OnGameUnPause"), 2u);
}

TEST_F(GameManagerTest, TheBaseResetSparesTheListedTweenIdsTheRestartStopsThemAll)
{
    Boot();
    EXPECT_THAT(OrvaneSDKSlim::TweenIds::IdsToExcludeFromGameReset(), ElementsAre(-100, -90, 1));
    float value = 0.0f;
    const auto tween = [&value](int i_Id)
    {
        Engine::Tweens()
            .To([&value] { return value; }, [&value](float i_V) { value = i_V; }, 1.0f, 10.0f)
            .SetId(i_Id);
    };
    for (const int id : {-100, -90, 1, -80, 7})
        tween(id);
    Game().ResetLevel();
    for (const int id : {-100, -90, 1})
        EXPECT_TRUE(Engine::Tweens().IsTweeningId(id)) << id;
    for (const int id : {-80, 7})
        EXPECT_FALSE(Engine::Tweens().IsTweeningId(id)) << id;
    EXPECT_EQ(Count("OnLevelReset"), 1u);
    EXPECT_EQ(Count("OnGameReset"), 0u);

    Game().ResetGame();
    Run(1);
    for (const int id : {-100, -90, 1})
        EXPECT_FALSE(Engine::Tweens().IsTweeningId(id)) << id;
}

TEST_F(GameManagerTest, RestartRunsOneFrameLaterOnceAndRebuildsTheLevel)
{
    Boot();
    Game().LevelStarted();
    Kill("Enemy 1");
    Engine::Time::SetTimeScale(0.25f);
    // By handle: the new copy may well reuse the old one's memory.
    const Engine::ObjectHandle before = LevelSpawner::Instance()->LevelObject()->Handle();
    m_Trace.clear();
    Game().ResetGame();
    Game().ResetGame(); // a second press in the same frame replaces the first
    EXPECT_TRUE(m_Trace.empty());
    Run(1);
    EXPECT_THAT(Events(), ElementsAre("OnGameReset", "OnLevelLoaded"));
    EXPECT_EQ(Game().GameState(), eGameState::Idle);
    EXPECT_EQ(Game().ExtraGameState(), Extra::Idle);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    Run(2);
    EXPECT_EQ(Count("InitCompletedListeners"), 1u);
    LevelObject* const after = LevelSpawner::Instance()->LevelObject();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after->Handle(), before);
    EXPECT_EQ(after->EnemyCount(), 4);                 // Enemy 1 lives again in the new copy
    EXPECT_EQ(LevelSpawner::Root()->ChildCount(), 2u); // the level and its backdrop
}

TEST_F(GameManagerTest, DebugEntryPointsActOnlyWithTheDebugSwitch)
{
    Boot({.DebugMode = false});
    Game().SimulateGameLoop(OrvaneSDKSlim::GameManagerV1::eGameLoopDebugType::Complete);
    Game().SimulateNextLevel();
    EXPECT_EQ(Game().GameState(), eGameState::Idle);
    EXPECT_EQ(LevelData::Level(), 1);
}

TEST_F(GameManagerTest, DebugEntryPointsDriveTheLoop)
{
    using OrvaneSDKSlim::GameManagerV1::eGameLoopDebugType;
    Boot({.DebugMode = true});
    Game().SimulateGameLoop(eGameLoopDebugType::Complete);
    EXPECT_EQ(Game().GameState(), eGameState::Finished);
    Game().SimulateGameLoop(eGameLoopDebugType::Failed);
    EXPECT_EQ(Game().GameState(), eGameState::GameOver);

    Game().SimulateGameLoop(eGameLoopDebugType::NextLevel);
    EXPECT_TRUE(OrvaneSDKSlim::AdsManager::Instance()->WasDebugKeyPressed());
    EXPECT_EQ(LevelData::Level(), 2);
    Run(1);
    EXPECT_EQ(Count("OnGameReset"), 1u);
    Game().SimulatePrevLevel();
    Game().SimulatePrevLevel(); // never below the first level
    EXPECT_EQ(LevelData::Level(), 1);

    // The revive variant makes sure a continue can be offered, then fails the level.
    Game().SetMaxContinueAmount(0);
    Game().LevelStarted();
    Game().SimulateLevelFailedWithRevive();
    EXPECT_EQ(Game().MaxContinueAmount(), 1);
    EXPECT_EQ(Game().GameState(), eGameState::GamePreOver);
    EXPECT_EQ(Count("OnLevelFailed"), 1u);
}

} // namespace
} // namespace Lumo::Game::Managers::Tests
