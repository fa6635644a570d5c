/*
 * Checks that a remote value is read from the scene's key-value store and falls back to its
 * default when the store has nothing of the right type. StartUp compares the build's
 * FlushDeviceConfig mark with the stored one, discards the stored remote values if the mark is
 * new, then lists the current values in ConfigDefaults. A relaunch is played by m_Scene.Restart()
 * followed by a new FirebaseRemoteConfig on the same store; its mark has to be set before StartUp.
 */
#include "framework/analytics/FirebaseRemoteConfig.h"

#include "tests/framework/core/FrameworkTestScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace OrvaneSDKSlim::Tests
{
namespace
{
using ::testing::ElementsAre;
using ::testing::Pair;

// Remote values over a fresh store.
class FirebaseRemoteConfigTest : public ::testing::Test
{
protected:
    // Keeps the order of ConfigDefaults, which the tests rely on when they pick entries by index.
    std::vector<std::string> DefaultKeys() const
    {
        std::vector<std::string> keys;
        for (const auto& [key, value] : m_Config.ConfigDefaults)
            keys.push_back(key);
        return keys;
    }

    // The config is given no store, yet its values land in this scene's, so the scene is declared
    // first and outlives it.
    FrameworkTestScene m_Scene;
    FirebaseRemoteConfig m_Config;
};

TEST_F(FirebaseRemoteConfigTest, WithNothingStoredEveryValueIsItsDefaultListedInOrder)
{
    m_Config.StartUp();

    // ElementsAre checks order and number as well as names. The names are also the store keys, so
    // a renamed one would no longer find a value saved under the old name.
    EXPECT_THAT(DefaultKeys(),
                ElementsAre("ConfigVersion", "MaxContinueAmount", "ABTestVersion", "IsAdsEnabled",
                            "IsBannerEnabled", "IsInterstitialEnabled", "InterstitalSessionStartEnabled",
                            "InterstitialLevelCompleteCounter", "InterstitialLevelFailedCounter",
                            "InterstitialMinLevel", "IsRewardVideosEnabled", "RewardVideoCoolDown",
                            "InterstitialCoolDown", "IsTestSuiteEnabled", "IsRateUsEnabled"));
    EXPECT_EQ(m_Config.ConfigVersion.Value(), "0.1");
    EXPECT_EQ(m_Config.MaxContinueAmount.Value(), 1);
    EXPECT_EQ(m_Config.ABTestVersion.Value(), "");
    EXPECT_TRUE(m_Config.IsAdsEnabled.Value());
    EXPECT_FALSE(m_Config.IsBannerEnabled.Value());
    EXPECT_FALSE(m_Config.IsInterstitialEnabled.Value());
    EXPECT_TRUE(m_Config.IsRewardVideosEnabled.Value());
    EXPECT_FALSE(m_Config.InterstitalSessionStartEnabled.Value());
    EXPECT_EQ(m_Config.InterstitialLevelCompleteCounter.Value(), 0);
    EXPECT_EQ(m_Config.InterstitialLevelFailedCounter.Value(), 0);
    EXPECT_EQ(m_Config.InterstitialMinLevel.Value(), 0);
    EXPECT_EQ(m_Config.RewardVideoCoolDown.Value(), 0);
    EXPECT_EQ(m_Config.InterstitialCoolDown.Value(), 0);
    EXPECT_FALSE(m_Config.IsTestSuiteEnabled.Value());
    EXPECT_TRUE(m_Config.IsRateUsEnabled.Value());
    EXPECT_EQ(m_Config.FetchTimeSpanHours, 6);

    // The first start of a build stores its flush mark and nothing else.
    EXPECT_EQ(m_Scene.Store().GetString("FlushDeviceConfig"), "1");
    // Checked after all the reads above, so it also shows that reading a default does not write it
    // to the store.
    EXPECT_EQ(m_Scene.Store().Entries().size(), 1u);

    EXPECT_THAT(m_Config.DefaultValuesListing(),
                ::testing::StartsWith("Firebase-RemoteConfig-DefaultValues (Vars: 15):\nConfigVersion = 0.1\n"
                                      "MaxContinueAmount = 1\nABTestVersion = \nIsAdsEnabled = true\n"));
    // Every entry, the last included, ends with a newline.
    EXPECT_THAT(m_Config.DefaultValuesListing(), ::testing::EndsWith("\nIsRateUsEnabled = true\n"));
}

TEST_F(FirebaseRemoteConfigTest, ABoolReadsTrueOnlyForAStoredOne)
{
    struct Case
    {
        int Stored;
        bool Expected;
    };
    // Only exactly 1 is true: 2 and -1 read false, unlike a C++ conversion from int to bool.
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}})
    {
        m_Scene.Store().SetInt("IsRateUsEnabled", c.Stored);
        EXPECT_EQ(m_Config.IsRateUsEnabled.Value(), c.Expected) << c.Stored;
    }
    // A number of another type is not an integer: the default answers.
    m_Scene.Store().SetFloat("IsRateUsEnabled", 1.0f);
    EXPECT_TRUE(m_Config.IsRateUsEnabled.Value());
    // The same 1.0 reads false here because this default is false, which shows that the true above
    // came from the default and not from the float.
    m_Scene.Store().SetFloat("IsBannerEnabled", 1.0f);
    EXPECT_FALSE(m_Config.IsBannerEnabled.Value());

    ASSERT_TRUE(m_Config.IsBannerEnabled.SetValue(true));
    EXPECT_EQ(m_Scene.Store().GetInt("IsBannerEnabled"), 1);
    ASSERT_TRUE(m_Config.IsBannerEnabled.SetValue(false));
    // The fallback of 7 tells a stored 0 from a missing key, which would give 7.
    EXPECT_EQ(m_Scene.Store().GetInt("IsBannerEnabled", 7), 0);
}

TEST_F(FirebaseRemoteConfigTest, StoredValuesWinOverDefaultsAndSurviveARestartOfTheSameBuild)
{
    m_Config.StartUp();
    m_Config.MaxContinueAmount.SetValue(3);
    m_Config.ConfigVersion.SetValue("2.0");
    m_Config.IsInterstitialEnabled.SetValue(true);

    m_Scene.Restart();
    // A new object has no values in memory from m_Config, so whatever it reads beyond the defaults
    // came from the store. Its mark equals the stored one, so StartUp flushes nothing.
    FirebaseRemoteConfig relaunched;
    relaunched.StartUp();
    EXPECT_EQ(relaunched.MaxContinueAmount.Value(), 3);
    EXPECT_EQ(relaunched.ConfigVersion.Value(), "2.0");
    EXPECT_TRUE(relaunched.IsInterstitialEnabled.Value());
    // Despite its name the list holds the value in force after StartUp: 3 from the store, not the
    // built-in 1. Index 1 follows the key order checked in the first test.
    EXPECT_THAT(relaunched.ConfigDefaults[1], Pair("MaxContinueAmount", FirebaseValue(3)));
    EXPECT_THAT(relaunched.ConfigDefaults[5], Pair("IsInterstitialEnabled", FirebaseValue(true)));
}

TEST_F(FirebaseRemoteConfigTest, ANewFlushMarkDiscardsStoredValuesOnceAndListsTheDefaults)
{
    m_Config.StartUp();
    m_Config.MaxContinueAmount.SetValue(3);
    m_Config.IsAdsEnabled.SetValue(false);
    // Not a remote value: it is here to show that the flush removes only the config's own keys and
    // does not empty the store.
    m_Scene.Store().SetInt("CoinsAmount", 250);

    m_Scene.Restart();
    FirebaseRemoteConfig newBuild;
    // Differs from the "1" that the first StartUp stored, which is what sets off the flush.
    newBuild.FlushDeviceConfig = "2";
    newBuild.StartUp();
    EXPECT_EQ(newBuild.MaxContinueAmount.Value(), 1);
    EXPECT_TRUE(newBuild.IsAdsEnabled.Value());
    // The flush removes the key rather than writing the default over it, so a later change of the
    // default would take effect.
    EXPECT_FALSE(m_Scene.Store().HasKey("MaxContinueAmount"));
    EXPECT_EQ(m_Scene.Store().GetInt("CoinsAmount"), 250) << "only remote values are flushed";
    EXPECT_EQ(m_Scene.Store().GetString("FlushDeviceConfig"), "2");
    ASSERT_EQ(newBuild.ConfigDefaults.size(), 15u);
    // The list is filled after the flush, so it shows 1 and not the discarded 3.
    EXPECT_THAT(newBuild.ConfigDefaults[1], Pair("MaxContinueAmount", FirebaseValue(1)));
    EXPECT_THAT(newBuild.DefaultValuesListing(), ::testing::HasSubstr("\nIsAdsEnabled = true\n"));

    // Values stored after the flush stay from then on.
    newBuild.MaxContinueAmount.SetValue(4);
    m_Scene.Restart();
    FirebaseRemoteConfig sameBuild;
    // The store already holds "2" from the previous start, so this StartUp sees no new mark and
    // the 4 stays.
    sameBuild.FlushDeviceConfig = "2";
    sameBuild.StartUp();
    EXPECT_EQ(sameBuild.MaxContinueAmount.Value(), 4);
}

// One positive cool-down is enough for time-based interstitials, while both must be positive for
// neither to count as disabled. With 5 and 0 both answers are therefore true; only 5 and 30 give
// true and false.
TEST_F(FirebaseRemoteConfigTest, InterstitialsAreTimeBasedAsSoonAsEitherCoolDownIsPositive)
{
    struct Case
    {
        int RewardVideoCoolDown;
        int InterstitialCoolDown;
        bool TimeBased;
        bool EitherDisabled;
    };
    // The case with -1 shows that a negative cool-down counts as disabled, like 0, and does not
    // cancel the positive one.
    for (const Case& c : {Case{0, 0, false, true}, Case{5, 0, true, true}, Case{0, 30, true, true},
                          Case{5, 30, true, false}, Case{-1, 30, true, true}})
    {
        m_Config.RewardVideoCoolDown.SetValue(c.RewardVideoCoolDown);
        m_Config.InterstitialCoolDown.SetValue(c.InterstitialCoolDown);
        EXPECT_EQ(m_Config.IsInterstitialTimeBased(), c.TimeBased)
            << c.RewardVideoCoolDown << ", " << c.InterstitialCoolDown;
        EXPECT_EQ(m_Config.IsInterstitialOrRewardVideoDisabled(), c.EitherDisabled)
            << c.RewardVideoCoolDown << ", " << c.InterstitialCoolDown;
    }
}

TEST_F(FirebaseRemoteConfigTest, ValuesStoreOnlyTheirOwnKindByKey)
{
    // The base pointer lets a value be stored by key without knowing its type at compile time, so
    // the type check has to happen in Store.
    FirebaseValueBase* const counter = m_Config.FindValue("InterstitialLevelCompleteCounter");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(m_Config.FindValue("NoSuchKey"), nullptr);

    // Nothing is converted: the text "2" is not parsed and true does not become 1. A refused value
    // returns false and leaves the store untouched.
    EXPECT_FALSE(counter->Store(FirebaseValue(std::string("2"))));
    EXPECT_FALSE(counter->Store(FirebaseValue(true)));
    EXPECT_FALSE(m_Scene.Store().HasKey("InterstitialLevelCompleteCounter"));
    EXPECT_TRUE(counter->Store(FirebaseValue(2)));
    EXPECT_EQ(m_Config.InterstitialLevelCompleteCounter.Value(), 2);
}

TEST_F(FirebaseRemoteConfigTest, SetToDefaultValueStoresOnlyWhenAsked)
{
    // With false only the default in memory changes, so the value reads 4 while the store has no
    // such key.
    m_Config.InterstitialMinLevel.SetToDefaultValue(4, false);
    EXPECT_EQ(m_Config.InterstitialMinLevel.Value(), 4);
    EXPECT_FALSE(m_Scene.Store().HasKey("InterstitialMinLevel"));

    // With true the new default is also written to the store, and from then on it counts as a
    // stored value.
    m_Config.InterstitialMinLevel.SetToDefaultValue(6, true);
    EXPECT_EQ(m_Scene.Store().GetInt("InterstitialMinLevel"), 6);
    // The default becomes 8, but the 6 stored above is still what Value returns.
    m_Config.InterstitialMinLevel.SetToDefaultValue(8, false);
    EXPECT_EQ(m_Config.InterstitialMinLevel.Value(), 6) << "the stored value still wins";
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
