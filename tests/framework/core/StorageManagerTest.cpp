#include "framework/core/StorageManager.h"

#include "engine/core/Time.h"
#include "framework/core/Prefs.h"
#include "framework/core/PrefsBool.h"
#include "tests/engine/prefs/LogCapture.h"
#include "tests/framework/core/FrameworkTestScene.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace OrvaneSDKSlim::Tests
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class StorageManagerTest : public ::testing::Test
{
protected:
    // The first call in a test creates the manager, which writes GameLaunchCount. Listeners and
    // configuration that must be in place for that have to be set up before it.
    StorageManager& Storage() { return *StorageManager::Instance(); }
    // Reads the store directly, past the manager, so a test sees what was really written. An
    // absent key gives an empty optional.
    std::optional<Lumo::Engine::PrefValue> Stored(std::string_view i_Key)
    {
        return m_Scene.Store().Get(i_Key);
    }

    FrameworkTestScene m_Scene;
};

// Every stored property: its key, its default on a fresh store (as the stored integer), how the
// manager reads it and, where the property can be set, how it writes it.
struct KeyCase
{
    const char* Key;
    std::int32_t Default;
    std::function<std::int32_t(const StorageManager&)> Get;
    // Left empty for values that have no setter of their own here and change only as a side
    // effect, such as TotalAttempts when the session counter rises.
    std::function<void(StorageManager&, std::int32_t)> Set;
};

const std::vector<KeyCase>& KeyCases()
{
    static const std::vector<KeyCase> s_Cases = {
        {"IsGDPRConsentGiven", 0, [](const StorageManager& i_S) { return i_S.IsGDPRConsentGiven() ? 1 : 0; },
         [](StorageManager& io_S, std::int32_t i_V) { io_S.SetIsGDPRConsentGiven(i_V == 1); }},
        {"CurrentLevelAttempts", 0, [](const StorageManager& i_S) { return i_S.CurrentLevelAttempts(); }, {}},
        {"TotalAttempts", 0, [](const StorageManager& i_S) { return i_S.TotalAttempts(); }, {}},
        {"TotalGameWins", 0, [](const StorageManager& i_S) { return i_S.TotalGameWins(); }, {}},
        {"HighScore", 0, [](const StorageManager& i_S) { return i_S.HighScore(); }, {}},
        {"HighScoreLevel", 1, [](const StorageManager& i_S) { return i_S.HighScoreLevel(); }, {}},
        {"CoinsAmount", 0, [](const StorageManager& i_S) { return i_S.CoinsAmount(); },
         [](StorageManager& io_S, std::int32_t i_V) { io_S.SetCoinsAmount(i_V); }},
        {"IsSFXMuted", 0, [](const StorageManager& i_S) { return i_S.IsSFXMuted() ? 1 : 0; },
         [](StorageManager& io_S, std::int32_t i_V) { io_S.SetIsSFXMuted(i_V == 1); }},
        {"IsMusicMuted", 0, [](const StorageManager& i_S) { return i_S.IsMusicMuted() ? 1 : 0; },
         [](StorageManager& io_S, std::int32_t i_V) { io_S.SetIsMusicMuted(i_V == 1); }},
        {"IsVibrationOn", 1, [](const StorageManager& i_S) { return i_S.IsVibrationOn() ? 1 : 0; },
         [](StorageManager& io_S, std::int32_t i_V) { io_S.SetIsVibrationOn(i_V == 1); }},
        {"IsFireToggle", 0, [](const StorageManager& i_S) { return i_S.IsFireToggle() ? 1 : 0; },
         [](StorageManager& io_S, std::int32_t i_V) { io_S.SetIsFireToggle(i_V == 1); }},
        {"IsReducedMotion", 0, [](const StorageManager& i_S) { return i_S.IsReducedMotion() ? 1 : 0; },
         [](StorageManager& io_S, std::int32_t i_V) { io_S.SetIsReducedMotion(i_V == 1); }},
        {"RemovedAds", 0, [](const StorageManager& i_S) { return i_S.RemovedAds() ? 1 : 0; },
         [](StorageManager& io_S, std::int32_t i_V) { io_S.SetRemovedAds(i_V == 1); }},
        {"TotalVideosWatched", 0, [](const StorageManager& i_S) { return i_S.TotalVideosWatched(); },
         [](StorageManager& io_S, std::int32_t i_V) { io_S.SetTotalVideosWatched(i_V); }},
        {"TotalInterstitialsWatched", 0,
         [](const StorageManager& i_S) { return i_S.TotalInterstitialsWatched(); },
         [](StorageManager& io_S, std::int32_t i_V) { io_S.SetTotalInterstitialsWatched(i_V); }},
        {"CoinCount", 0, [](const StorageManager& i_S) { return i_S.CoinCount(); },
         [](StorageManager& io_S, std::int32_t i_V) { io_S.SetCoinCount(i_V); }},
    };
    return s_Cases;
}

TEST_F(StorageManagerTest, EveryKeyReadsItsDefaultOnAFreshStoreAndWhatTheStoreHolds)
{
    const StorageManager& storage = Storage();
    for (const KeyCase& key : KeyCases())
    {
        SCOPED_TRACE(key.Key);
        // Checked before the first read, so the answer that follows can only be the default and
        // not a stored value.
        EXPECT_FALSE(m_Scene.Store().HasKey(key.Key));
        EXPECT_EQ(key.Get(storage), key.Default);
        // What another run stored is what the property answers (booleans store 1 and 0).
        const std::int32_t other = key.Default == 0 ? 1 : 0;
        ASSERT_TRUE(m_Scene.Store().SetInt(key.Key, other));
        EXPECT_EQ(key.Get(storage), other);
    }
}

TEST_F(StorageManagerTest, EverySetWritesItsKeyAtOnceAsAnInteger)
{
    StorageManager& storage = Storage();
    for (const KeyCase& key : KeyCases())
    {
        // An empty std::function tests as false; calling it would throw std::bad_function_call.
        if (!key.Set)
            continue;
        SCOPED_TRACE(key.Key);
        const std::int32_t value = key.Default == 0 ? 1 : 0;
        key.Set(storage, value);
        EXPECT_EQ(Stored(key.Key), Lumo::Engine::PrefValue(value));
        EXPECT_EQ(key.Get(storage), value);
    }
    // Balances are stored as they are, negative ones included.
    storage.SetCoinCount(-40);
    EXPECT_EQ(Stored("CoinCount"), Lumo::Engine::PrefValue(-40));
}

TEST_F(StorageManagerTest, BooleansReadAnyStoredNumberOtherThanOneAsFalse)
{
    const StorageManager& storage = Storage();
    for (const char* key : {"IsGDPRConsentGiven", "IsSFXMuted", "IsMusicMuted", "IsVibrationOn", "RemovedAds",
                            "IsFireToggle", "IsReducedMotion"})
        ASSERT_TRUE(m_Scene.Store().SetInt(key, 2));
    EXPECT_FALSE(storage.IsGDPRConsentGiven());
    EXPECT_FALSE(storage.IsSFXMuted());
    EXPECT_FALSE(storage.IsMusicMuted());
    EXPECT_FALSE(storage.IsVibrationOn());
    EXPECT_FALSE(storage.RemovedAds());
    EXPECT_FALSE(storage.IsFireToggle());
    EXPECT_FALSE(storage.IsReducedMotion());
}

TEST_F(StorageManagerTest, PrefsBoolAnswersTheDefaultOnlyForAnAbsentKey)
{
    EXPECT_TRUE(PrefsBool::GetBool("Flag", true));
    EXPECT_FALSE(PrefsBool::GetBool("Flag", false));
    ASSERT_TRUE(PrefsBool::SetBool("Flag", false));
    EXPECT_EQ(Stored("Flag"), Lumo::Engine::PrefValue(0));
    // The stored 0 wins over the default of true, so a setting switched off by the player does not
    // come back on.
    EXPECT_FALSE(PrefsBool::GetBool("Flag", true));
    ASSERT_TRUE(PrefsBool::SetBool("Flag", true));
    EXPECT_EQ(Stored("Flag"), Lumo::Engine::PrefValue(1));
    ASSERT_TRUE(m_Scene.Store().SetInt("Flag", 2));
    EXPECT_FALSE(PrefsBool::GetBool("Flag", true));
}

TEST_F(StorageManagerTest, FirstAndSecondLaunch)
{
    // This call creates the manager and counts the launch, so the count goes from nothing stored
    // to 1.
    EXPECT_EQ(Storage().GameLaunchCount(), 1);
    EXPECT_TRUE(Storage().IsFirstLaunch());
    EXPECT_EQ(Storage().HighScoreLevel(), 1);
    EXPECT_TRUE(Storage().IsFirstAttempt());

    // A restart keeps the store but gives a new manager, which counts its own launch on creation:
    // 1 becomes 2.
    m_Scene.Restart();
    EXPECT_EQ(Storage().GameLaunchCount(), 2);
    EXPECT_FALSE(Storage().IsFirstLaunch());
}

TEST_F(StorageManagerTest, ValuesSurviveARestartOfTheApplication)
{
    Storage().SetCoinCount(125);
    // Level 7 is above the starting highest level of 1, so it also raises the stored
    // HighScoreLevel, the part that survives the restart.
    Storage().SetCurrentLevel(7);
    Storage().SetIsMusicMuted(true);
    m_Scene.Restart();
    EXPECT_EQ(Storage().CoinCount(), 125);
    EXPECT_EQ(Storage().HighScoreLevel(), 7);
    EXPECT_TRUE(Storage().IsMusicMuted());
    EXPECT_EQ(Storage().CurrentLevel(), 0) << "the current level itself is not stored";
}

TEST_F(StorageManagerTest, CurrentLevelResetsAttemptsOnlyWhenItChangesAndOnlyRaisesTheHighestLevel)
{
    StorageManager& storage = Storage();
    storage.SetCurrentLevel(5);
    EXPECT_EQ(storage.HighScoreLevel(), 5);

    storage.SetGameOverSessionAttempts(1);
    // Each raise by one adds one attempt to the level, so going to 1 and then to 2 gives 2.
    storage.SetGameOverSessionAttempts(2);
    EXPECT_EQ(storage.CurrentLevelAttempts(), 2);
    storage.SetCurrentLevel(5);
    EXPECT_EQ(storage.CurrentLevelAttempts(), 2) << "the same level keeps its attempts";

    storage.SetCurrentLevel(3);
    EXPECT_EQ(storage.CurrentLevelAttempts(), 0) << "a lower level is another level";
    EXPECT_EQ(storage.CurrentLevel(), 3);
    // Going down to level 3 leaves the highest level at 5.
    EXPECT_EQ(storage.HighScoreLevel(), 5);
}

TEST_F(StorageManagerTest, SessionCountersCountAttemptsAndWinsOnlyWhenRaised)
{
    StorageManager& storage = Storage();
    storage.SetGameOverSessionAttempts(1);
    EXPECT_EQ(storage.CurrentLevelAttempts(), 1);
    EXPECT_EQ(storage.TotalAttempts(), 1);
    EXPECT_FALSE(storage.IsFirstAttempt());

    // Setting the counter back to 0 starts a new session count without taking anything off the
    // stored totals.
    storage.SetGameOverSessionAttempts(0);
    EXPECT_EQ(storage.GameOverSessionAttempts(), 0);
    EXPECT_EQ(storage.TotalAttempts(), 1) << "lowering the counter counts nothing";

    storage.SetGameWonSessionAttempts(1);
    storage.SetGameWonSessionAttempts(2);
    EXPECT_EQ(storage.TotalGameWins(), 2);
    storage.SetGameWonSessionAttempts(0);
    EXPECT_EQ(storage.TotalGameWins(), 2);
    // Attempts and wins are counted apart: the two wins did not touch the one attempt made at the
    // start.
    EXPECT_EQ(storage.TotalAttempts(), 1);
}

TEST_F(StorageManagerTest, AWinAloneEndsTheFirstAttempt)
{
    Storage().SetGameWonSessionAttempts(1);
    // No attempt was recorded through the session attempts, so the answer has to take wins into
    // account as well.
    EXPECT_FALSE(Storage().IsFirstAttempt());
}

TEST_F(StorageManagerTest, CurrentScoreRaisesTheHighScoreOnly)
{
    Storage().SetCurrentScore(30);
    // The lower score becomes the current one but leaves the high score at 30.
    Storage().SetCurrentScore(10);
    EXPECT_EQ(Storage().CurrentScore(), 10);
    EXPECT_EQ(Storage().HighScore(), 30);
}

// Records the balance events in the order they arrive. The events are static members of
// StorageManagerBase, so the handlers are registered under this fixture's address and must be
// removed before it is destroyed, or a later test would call into a dead object.
class StorageEventsTest : public StorageManagerTest
{
protected:
    StorageEventsTest()
    {
        StorageManagerBase::OnCoinsAmountChanged.Add(this, [this](std::int32_t i_Amount)
                                                     { m_Coins.push_back(i_Amount); });
        StorageManagerBase::OnCollectableAmountChanged.Add(
            this, [this](eCollectableType i_Type, std::int32_t i_Change, std::int32_t i_Amount)
            { m_Collectables.emplace_back(i_Type, i_Change, i_Amount); });
    }
    ~StorageEventsTest() override
    {
        StorageManagerBase::OnCoinsAmountChanged.RemoveAll(this);
        StorageManagerBase::OnCollectableAmountChanged.RemoveAll(this);
    }

    // The base fixture and its scene are constructed before this member, so the configuration is
    // in place before a test body first calls Storage().
    TestGameConfig& m_Config = FrameworkTestScene::UseTestConfig();
    std::vector<std::int32_t> m_Coins;
    // Each tuple holds the type, the signed change and the amount after it.
    std::vector<std::tuple<eCollectableType, std::int32_t, std::int32_t>> m_Collectables;
};

TEST_F(StorageEventsTest, WithoutCollectablesTheCoinAmountIsStoredAndAnnounced)
{
    Storage().SetCoinsAmount(50);
    EXPECT_EQ(Stored("CoinsAmount"), Lumo::Engine::PrefValue(50));
    EXPECT_FALSE(m_Scene.Store().HasKey("Coin"));
    EXPECT_THAT(m_Coins, ElementsAre(50));
    EXPECT_TRUE(m_Collectables.empty());
}

TEST_F(StorageEventsTest, WithCollectablesTheCoinAmountIsTheCoinCollectable)
{
    // This flag reroutes CoinsAmount to the Coin collectable: another key in the store, a
    // configured initial value and another event.
    m_Config.HUD.IsUseCollectables = true;
    m_Config.HUD.CollectableData[eCollectableType::Coin].InitialValue = 25;

    EXPECT_EQ(Storage().CoinsAmount(), 25) << "the initial value before anything was stored";
    Storage().SetCoinsAmount(40);
    EXPECT_EQ(Stored("Coin"), Lumo::Engine::PrefValue(40));
    EXPECT_FALSE(m_Scene.Store().HasKey("CoinsAmount"));
    EXPECT_TRUE(m_Coins.empty());
    // The change is measured from the initial value although that was never stored: 40 - 25 = 15.
    EXPECT_THAT(m_Collectables, ElementsAre(std::make_tuple(eCollectableType::Coin, 15, 40)));
}

TEST_F(StorageEventsTest, AddAndSubtractGoThroughSetAndNeverClamp)
{
    Storage().AddCollectable(eCollectableType::Coin, 10);
    Storage().SubtractCollectable(eCollectableType::Coin, 25);
    EXPECT_EQ(Storage().GetCollectable(eCollectableType::Coin), -15);
    // From 0, adding 10 gives 10 and subtracting 25 gives -15. A subtraction is announced as a
    // negative change, and a balance may fall below zero.
    EXPECT_THAT(m_Collectables, ElementsAre(std::make_tuple(eCollectableType::Coin, 10, 10),
                                            std::make_tuple(eCollectableType::Coin, -25, -15)));
}

TEST_F(StorageEventsTest, AMissingCollectableEntryIsReportedAsAConfigurationError)
{
    m_Config.HUD.CollectableData.Clear();
    // The capture has to exist before the call, as it collects what is logged from then on.
    const Lumo::Engine::Tests::LogCapture log;
    // A missing entry still yields a usable 0, and the single error names the collectable.
    EXPECT_EQ(Storage().GetCollectable(eCollectableType::Coin), 0);
    ASSERT_EQ(log.Texts(Lumo::Engine::LogLevel::Error).size(), 1u);
    EXPECT_THAT(log.Texts(Lumo::Engine::LogLevel::Error)[0],
                HasSubstr("HUD.CollectableData has no entry for 'Coin'"));
}

class InterstitialCoolDownTest : public StorageManagerTest
{
protected:
    // Frames of 1/60 s until the counter is 0.
    int FramesToZero()
    {
        int frames = 0;
        // The frame limit keeps a counter that never moves from hanging the test run; the caller's
        // comparison then fails instead.
        while (Storage().InterstitialCoolDownCounter > 0 && frames < 10000)
        {
            m_Scene.RunFrames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(InterstitialCoolDownTest, ThreeSecondsTakeAbout3Point05SecondsAt60Fps)
{
    Storage().InterstitialCoolDownCounter = 3;
    // Each step needs a sum above 1 s: 61 frames, the excess dropped.
    m_Scene.RunFrames(60);
    EXPECT_EQ(Storage().InterstitialCoolDownCounter, 3);
    m_Scene.RunFrames(1);
    EXPECT_EQ(Storage().InterstitialCoolDownCounter, 2);
    // 61 frames have already run and two more steps of 61 follow: 3 * 61 = 183 frames, and 183 /
    // 60 = 3.05 s.
    EXPECT_EQ(61 + FramesToZero(), 183);
}

TEST_F(InterstitialCoolDownTest, RunsOnGameTime)
{
    Storage().InterstitialCoolDownCounter = 1;
    Lumo::Engine::Time::SetTimeScale(0.0f);
    m_Scene.RunFrames(300);
    EXPECT_EQ(Storage().InterstitialCoolDownCounter, 1) << "stopped while the time scale is 0";

    Lumo::Engine::Time::SetTimeScale(0.5f);
    // At half speed a frame adds 1/120 s, so 120 frames reach 1 s but do not exceed it, and the
    // counter stays at 1 until the next two frames carry the sum past it.
    m_Scene.RunFrames(120);
    EXPECT_EQ(Storage().InterstitialCoolDownCounter, 1);
    m_Scene.RunFrames(2);
    EXPECT_EQ(Storage().InterstitialCoolDownCounter, 0);
    // The time scale is static and would slow down later tests. Full speed also makes the next 120
    // frames worth 2 s, enough for another step if the counter could still fall.
    Lumo::Engine::Time::SetTimeScale(1.0f);

    m_Scene.RunFrames(120);
    EXPECT_EQ(Storage().InterstitialCoolDownCounter, 0) << "never below 0";
}

TEST_F(StorageManagerTest, EveryWriteIsAnnouncedWithItsKeyAndValue)
{
    std::vector<std::string> writes;
    // Added before the first Storage() call, so that the write made during creation is caught too.
    // The lambda refers to the local vector and has to be removed before the test returns.
    Prefs::KeyWrittenListeners.Add(
        this, [&writes](const std::string& i_Key, const Lumo::Engine::PrefValue& i_Value)
        { writes.push_back(i_Key + "=" + Lumo::Engine::FormatPrefValue(i_Value)); });
    Storage().SetTotalVideosWatched(3);
    Storage().SetIsVibrationOn(false);
    Prefs::KeyWrittenListeners.RemoveAll(this);
    // The first write is the launch count of the manager's creation.
    EXPECT_THAT(writes, ElementsAre("GameLaunchCount=1", "TotalVideosWatched=3", "IsVibrationOn=0"));
}

// The accessibility choices are announced when a set changes what they read, so running components
// follow at once; a set that changes nothing, or a write the store refused, announces nothing.
TEST_F(StorageManagerTest, AccessibilityChoicesAnnounceEachChange)
{
    struct Choice
    {
        const char* Key;
        StorageManagerBase::SettingChangedEvent& Changed;
        std::function<void(StorageManager&, bool)> Set;
    };
    const Choice choices[] = {
        {"IsFireToggle", StorageManagerBase::OnFireToggleChanged,
         [](StorageManager& io_S, bool i_V) { io_S.SetIsFireToggle(i_V); }},
        {"IsReducedMotion", StorageManagerBase::OnReducedMotionChanged,
         [](StorageManager& io_S, bool i_V) { io_S.SetIsReducedMotion(i_V); }},
    };
    for (const Choice& choice : choices)
    {
        SCOPED_TRACE(choice.Key);
        std::vector<bool> announced;
        choice.Changed.Add(this, [&announced](bool i_Value) { announced.push_back(i_Value); });
        choice.Set(Storage(), false); // already off
        choice.Set(Storage(), true);
        choice.Set(Storage(), true);
        choice.Set(Storage(), false);
        // Another number than 1 reads as off, so storing 1 over it is a change.
        ASSERT_TRUE(m_Scene.Store().SetInt(choice.Key, 2));
        choice.Set(Storage(), true);
        choice.Changed.RemoveAll(this);
        EXPECT_THAT(announced, ElementsAre(true, false, true));
        EXPECT_EQ(Stored(choice.Key), Lumo::Engine::PrefValue(1));
    }
}

TEST_F(StorageManagerTest, DeleteAllKeysForgetsEverything)
{
    Storage().SetCoinCount(9);
    Storage().SetIsSFXMuted(true);
    Storage().DeleteAllKeys();
    EXPECT_TRUE(m_Scene.Store().Entries().empty());
    EXPECT_EQ(Storage().CoinCount(), 0);
    // The launch count drops from 1 to 0, since the living manager reads the emptied store and
    // counts a launch only when it is created.
    EXPECT_EQ(Storage().GameLaunchCount(), 0);
}

TEST_F(StorageManagerTest, OpenPersistentPathHandsTheDataFolderToThePlatform)
{
    std::vector<std::string> urls;
    Application::OpenURLListeners.Add(this, [&urls](const std::string& i_Url) { urls.push_back(i_Url); });
    Storage().OpenPersistentPath();
    // The listener refers to the local vector, so it must not stay registered beyond this test.
    Application::OpenURLListeners.RemoveAll(this);
    EXPECT_THAT(urls, ElementsAre("file://" + m_Scene.Folder().string()));
}

TEST(PrefsWithoutStoreTest, ReadsAnswerDefaultsAndWritesFailLoudly)
{
    // Uses TEST without the fixture, because the fixture would supply a store.
    ASSERT_EQ(Application::Prefs(), nullptr);
    const Lumo::Engine::Tests::LogCapture log;
    // The 7 is the caller's own default, handed back because there is nothing to read from.
    EXPECT_EQ(Prefs::GetInt("CoinCount", 7), 7);
    EXPECT_FALSE(Prefs::SetInt("CoinCount", 1));
    // Exactly one error is expected, which belongs to the failed write; the read before it logs
    // none.
    EXPECT_THAT(log.Texts(Lumo::Engine::LogLevel::Error),
                ElementsAre(HasSubstr("'CoinCount' was not stored")));
}

// Without a store the choice stays off, so announcing it on would set running components apart from
// what every read answers.
TEST(PrefsWithoutStoreTest, ARefusedChoiceIsNotAnnounced)
{
    Lumo::Engine::Engine engine;
    const Application::Session session(engine.GetScene(), nullptr);
    const Lumo::Engine::Tests::LogCapture log;
    std::vector<bool> announced;
    StorageManagerBase::OnFireToggleChanged.Add(&engine,
                                                [&announced](bool i_Value) { announced.push_back(i_Value); });
    StorageManager::Instance()->SetIsFireToggle(true);
    StorageManagerBase::OnFireToggleChanged.RemoveAll(&engine);
    EXPECT_TRUE(announced.empty());
    EXPECT_FALSE(StorageManager::Instance()->IsFireToggle());
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
