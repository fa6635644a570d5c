/*
 * Checks when the facade's pacing asks for an interstitial, by calling TryShowInterstitial
 * directly and reading the outcome from the calls the fake SDK recorded. Boot fixes the remote
 * counters and starts the facade; a test then changes level, cool-down or readiness and runs one
 * check at a time. A level counter set to N comes due at the Nth check of its type, and one set to
 * 0 never does. A due interstitial that cannot be shown is held as pending until the next check at
 * a permitted level, which shows or drops it.
 */
#include "framework/ads/InterstitialHandler.h"

#include "engine/core/Time.h"
#include "tests/framework/ads/AdsTestScene.h"

#include <gtest/gtest.h>

namespace OrvaneSDKSlim::Tests
{
namespace
{

using Type = InterstitialHandler::InterstitialType;

// The pacing of a started facade; an interstitial is ready unless a test says otherwise, and every
// check that shows one is seen as a show request to the SDK.
class InterstitialHandlerTest : public ::testing::Test
{
protected:
    // The remote values go in before the start so that the handler begins with them. Readiness is
    // set last, so no interstitial is ready during start-up.
    void Boot(std::int32_t i_CompleteCounter, std::int32_t i_FailedCounter)
    {
        m_Scene.Remote().IsInterstitialEnabled.SetValue(true);
        m_Scene.Remote().InterstitialLevelCompleteCounter.SetValue(i_CompleteCounter);
        m_Scene.Remote().InterstitialLevelFailedCounter.SetValue(i_FailedCounter);
        m_Scene.BootAndStart();
        m_Scene.Sdk().InterstitialReady = true;
    }
    // Runs one check and answers whether it asked the SDK to show an interstitial.
    bool Check(Type i_Type)
    {
        const std::size_t before = Shows();
        Pacing().TryShowInterstitial(i_Type);
        return Shows() > before;
    }
    std::size_t Shows() const { return m_Scene.Sdk().CountOf("ShowInterstitial interstitial_android"); }
    InterstitialHandler& Pacing() { return m_Scene.Ads().Pacing(); }

    AdsTestScene m_Scene;
};

// The remote values stay untouched here. An interstitial is ready, so a missing one cannot be the
// reason that nothing shows.
TEST_F(InterstitialHandlerTest, WithTheBuiltInDefaultsNoPacedInterstitialIsEverShown)
{
    m_Scene.BootAndStart();
    m_Scene.Sdk().InterstitialReady = true;
    for (const Type type : {Type::LevelCompleted, Type::LevelFailed, Type::TimeBased, Type::LevelCompleted})
        EXPECT_FALSE(Check(type));
}

// With 2, the won-level counter goes 2 -> 1 (nothing), 1 -> 0 (shown) and then starts again, so
// the five won levels answer false, true, false, true, false.
TEST_F(InterstitialHandlerTest, LevelCountersCountTheirOwnTypeOnly)
{
    Boot(2, 0);
    // Every second won level; lost levels never count and never show.
    const struct
    {
        Type Checked;
        bool Shown;
    } steps[] = {{Type::LevelCompleted, false}, {Type::LevelFailed, false},    {Type::LevelCompleted, true},
                 {Type::LevelFailed, false},    {Type::LevelCompleted, false}, {Type::LevelCompleted, true},
                 {Type::LevelCompleted, false}};
    int index = 0;
    for (const auto& step : steps)
    {
        SCOPED_TRACE(index++);
        EXPECT_EQ(Check(step.Checked), step.Shown);
    }
    EXPECT_EQ(Pacing().InterstitialLevelFailedCounter(), 0);
}

TEST_F(InterstitialHandlerTest, ADueInterstitialWithNoneLoadedIsPendingAndShownAtTheNextCheckOfEitherType)
{
    Boot(1, 3);
    m_Scene.Sdk().InterstitialReady = false;
    EXPECT_FALSE(Check(Type::LevelCompleted));
    EXPECT_TRUE(Pacing().IsInterstitialPendingToShow());
    EXPECT_EQ(Pacing().InterstitialLevelCompleteCounter(), 0) << "the counter rests at 0";

    m_Scene.Sdk().InterstitialReady = true;
    // The failed counter stands at 3 and is not due, so this show can only come from the pending
    // one.
    EXPECT_TRUE(Check(Type::LevelFailed)) << "a lost level resolves the pending one";
    EXPECT_FALSE(Pacing().IsInterstitialPendingToShow());
    EXPECT_EQ(Pacing().InterstitialLevelFailedCounter(), 3) << "the resolving check does not count";
    // The won-level cycle takes one check more: 0 -> -1 reloads to 1 and nothing shows.
    EXPECT_FALSE(Check(Type::LevelCompleted));
    EXPECT_TRUE(Check(Type::LevelCompleted));
}

// No frame runs between the checks, so the cool-down stays at 30 until the test changes it. The
// second check drops the pending one without counting, which leaves the counter at 1; the third
// goes 1 -> 0 and shows.
TEST_F(InterstitialHandlerTest, ADueInterstitialDuringTheCoolDownIsPendingAndDroppedIfStillCoolingDown)
{
    Boot(1, 0);
    m_Scene.Storage().InterstitialCoolDownCounter = 30;
    EXPECT_FALSE(Check(Type::LevelCompleted));
    EXPECT_TRUE(Pacing().IsInterstitialPendingToShow());
    EXPECT_EQ(Pacing().InterstitialLevelCompleteCounter(), 1) << "reset to -1, reloaded at the read";
    EXPECT_FALSE(Check(Type::LevelCompleted)) << "still cooling down: the pending one is dropped";
    EXPECT_FALSE(Pacing().IsInterstitialPendingToShow());
    m_Scene.Storage().InterstitialCoolDownCounter = 0;
    EXPECT_TRUE(Check(Type::LevelCompleted));
}

TEST_F(InterstitialHandlerTest, BelowTheMinimumLevelNothingCountsAndNothingPendingIsResolved)
{
    m_Scene.Remote().InterstitialMinLevel.SetValue(5);
    Boot(1, 1);
    // Has to follow Boot, which sets the level to 1.
    m_Scene.Storage().SetCurrentLevel(2);
    m_Scene.Sdk().InterstitialReady = false;
    EXPECT_FALSE(Check(Type::LevelCompleted));
    EXPECT_FALSE(Pacing().IsInterstitialPendingToShow());

    // The minimum is inclusive. The check at level 2 left the counter at 1, so this single check
    // at level 5 is already due.
    m_Scene.Storage().SetCurrentLevel(5);
    EXPECT_FALSE(Check(Type::LevelCompleted)); // due, none loaded: pending
    ASSERT_TRUE(Pacing().IsInterstitialPendingToShow());
    m_Scene.Sdk().InterstitialReady = true;
    m_Scene.Storage().SetCurrentLevel(4);
    EXPECT_FALSE(Check(Type::LevelFailed));
    EXPECT_TRUE(Pacing().IsInterstitialPendingToShow()) << "a level below the minimum does not resolve it";
    EXPECT_EQ(Pacing().InterstitialLevelFailedCounter(), 1);
}

TEST_F(InterstitialHandlerTest, TimeBasedModeIgnoresTheCountersAndFollowsTheCoolDown)
{
    m_Scene.Remote().InterstitialCoolDown.SetValue(30);
    Boot(0, 0);
    EXPECT_EQ(m_Scene.Storage().InterstitialCoolDownCounter, 30)
        << "no paced interstitial right after launch";
    EXPECT_FALSE(Check(Type::TimeBased));
    m_Scene.Storage().InterstitialCoolDownCounter = 0;
    EXPECT_TRUE(Check(Type::TimeBased));
    EXPECT_TRUE(Check(Type::TimeBased)) << "every qualifying load once the cool-down is over";
    EXPECT_FALSE(Pacing().IsInterstitialPendingToShow());
}

TEST_F(InterstitialHandlerTest, TheCoolDownRunsOnGameTime)
{
    Boot(0, 0);
    m_Scene.Storage().InterstitialCoolDownCounter = 3;
    Lumo::Engine::Time::SetTimeScale(0.5f);
    // 3.5 s of frames at half speed are 1.75 s of game time, short of the 3 s. The second run
    // brings it to 3.5 s, and the counter rests at 0.
    m_Scene.RunSeconds(3.5);
    EXPECT_GT(m_Scene.Storage().InterstitialCoolDownCounter, 0) << "slow motion slows it down";
    m_Scene.RunSeconds(3.5);
    EXPECT_EQ(m_Scene.Storage().InterstitialCoolDownCounter, 0);
    // The time scale does not belong to the scene, so it is put back for the tests that follow.
    Lumo::Engine::Time::SetTimeScale(1.0f);
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
