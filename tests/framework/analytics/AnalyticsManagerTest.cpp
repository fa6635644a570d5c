/*
 * Checks which analytics events the manager sends, to which services and with which exact
 * parameters. Two static listener lists feed the fixture: m_Sent takes the names of design events,
 * m_Logged takes what each service adapter logs. Wake creates the managers inside an application
 * session, and tests then call the logging methods, raise the ads facade's events or run frames.
 * Frames matter because the ad listeners, AppsFlyer and the delayed launch event depend on them.
 * Parameters are compared as whole text, so key order and number formats are part of what is fixed
 * here.
 */
#include "framework/analytics/AnalyticsManager.h"

#include "engine/core/Engine.h"
#include "engine/prefs/EventOutbox.h"
#include "engine/prefs/PreferencesStore.h"
#include "framework/ads/AdsManagerBase.h"
#include "framework/analytics/RemoteSettingsManager.h"
#include "framework/core/Application.h"
#include "framework/core/StorageManager.h"
#include "tests/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OrvaneSDKSlim::Tests
{
namespace
{
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// One event as a service adapter reports it, with the parameters kept as JSON text and not parsed.
struct Logged
{
    std::string Service;
    std::string Name;
    std::string Parameters;

    // Compares all three strings, so a changed key order in the parameters counts as a difference.
    bool operator==(const Logged&) const = default;
    // GoogleTest finds this through the argument type and uses it to print events readably when a
    // matcher fails.
    friend void PrintTo(const Logged& i_Event, std::ostream* o_Stream)
    {
        *o_Stream << i_Event.Service << " " << i_Event.Name << " " << i_Event.Parameters;
    }
};

// The analytics manager with storage over a fresh store, the design events it sends and every event
// its service adapters log. With a data folder the session keeps its outbox there.
class AnalyticsManagerTest : public ::testing::Test
{
protected:
    // An empty path stands for a session without a data folder. The session takes the engine's
    // scene and the store's address, so both have to be built before it.
    explicit AnalyticsManagerTest(bool i_WithDataFolder = true)
        : m_Session(m_Engine.GetScene(), &m_Store,
                    i_WithDataFolder ? m_Folder.Path() : std::filesystem::path())
    {
        // Only the name is kept; the value that comes with a design event is visible in the
        // adapters' parameters instead.
        AnalyticsManagerBase::GameAnalyticsEventListeners.Add(this, [this](const std::string& i_Name, float)
                                                              { m_Sent.push_back(i_Name); });
        AnalyticsSink::EventLoggedListeners.Add(
            this,
            [this](const std::string& i_Service, const std::string& i_Name, const std::string& i_Parameters) {
                m_Logged.push_back({i_Service, i_Name, i_Parameters});
            });
    }
    ~AnalyticsManagerTest() override
    {
        // Both lists are static and their listeners write into this fixture, so they are removed
        // before its vectors go away.
        AnalyticsManagerBase::GameAnalyticsEventListeners.RemoveAll(this);
        AnalyticsSink::EventLoggedListeners.RemoveAll(this);
    }

    // The managers, made after the test chose the manager's switches.
    void Wake(eAnalyticsServices i_Services = eAnalyticsServices::ALL)
    {
        Lumo::Engine::GameObject& managers = m_Engine.GetScene().CreateGameObject("Managers");
        // Inactive while the components are added, so neither manager wakes before the services
        // are chosen.
        managers.SetActive(false);
        m_Storage = &managers.AddComponent<StorageManager>();
        m_Analytics = &managers.AddComponent<AnalyticsManager>();
        m_Analytics->AnalyticsServices = i_Services;
        managers.SetActive(true);
        // Waking logs events of its own, such as the Facebook activation. They are dropped here so
        // that tests see what they cause themselves; the outbox still holds them.
        m_Logged.clear();
    }

    void LevelLoop()
    {
        // The loaded hook sends no design event, so a full loop of five calls gives four names.
        m_Analytics->LevelLoaded();
        m_Analytics->LevelStarted();
        m_Analytics->LevelContinued();
        m_Analytics->LevelFailed();
        m_Analytics->LevelCompleted();
    }

    std::vector<std::string> LoggedNames(std::string_view i_Service) const
    {
        // Keeps the order in which the service logged, so the result suits ElementsAre.
        std::vector<std::string> names;
        for (const Logged& event : m_Logged)
            if (event.Service == i_Service)
                names.push_back(event.Name);
        return names;
    }

    // The order of these members matters: the store opens inside the folder, and the session uses
    // folder, store and engine. Destruction runs the other way, so the session ends first.
    Lumo::Testing::TemporaryFolder m_Folder;
    Lumo::Engine::PreferencesStore m_Store = Lumo::Engine::PreferencesStore::OpenInFolder(m_Folder.Path());
    Lumo::Engine::Engine m_Engine;
    Application::Session m_Session;
    StorageManager* m_Storage = nullptr;
    AnalyticsManager* m_Analytics = nullptr;
    std::vector<std::string> m_Sent;
    std::vector<Logged> m_Logged;
};

class AnalyticsManagerWithoutDataFolderTest : public AnalyticsManagerTest
{
protected:
    // Gives the fixture the default constructor that TEST_F needs while passing on the choice of
    // no folder.
    AnalyticsManagerWithoutDataFolderTest() : AnalyticsManagerTest(false) {}
};

TEST_F(AnalyticsManagerTest, LevelHooksSendDesignEventsWithTheLevelAsTwoDigitsAtLeast)
{
    Wake();
    // With the zero-based setting off the stored number is reported as it is, so 7 becomes 07 and
    // not 08.
    m_Analytics->IsCurrentLevelZeroBased = false;
    m_Storage->SetCurrentLevel(7);
    LevelLoop();
    EXPECT_THAT(m_Sent, ElementsAre("LevelStarted:LevelId:07", "LevelContinued:LevelId:07",
                                    "LevelFailed:LevelId:07", "LevelCompleted:LevelId:07"));
    // Two digits are a minimum and not a fixed width: 99 fills them exactly, while 100 and 120
    // keep their third digit.
    for (const auto& [stored, text] : {std::pair{99, "99"}, std::pair{100, "100"}, std::pair{120, "120"}})
    {
        m_Sent.clear();
        m_Storage->SetCurrentLevel(stored);
        m_Analytics->LevelStarted();
        EXPECT_THAT(m_Sent, ElementsAre(std::string("LevelStarted:LevelId:") + text));
    }
}

TEST_F(AnalyticsManagerTest, AZeroBasedStoredLevelIsReportedFromOneEverywhere)
{
    Wake();
    ASSERT_TRUE(m_Analytics->IsCurrentLevelZeroBased);
    // Stored 0 is reported as 1. Design and progression names pad it to 01, while AppMetrica gets
    // the plain number.
    m_Storage->SetCurrentLevel(0);
    m_Analytics->LevelCompleted();
    EXPECT_THAT(m_Sent, ElementsAre("LevelCompleted:LevelId:01"));
    EXPECT_EQ(m_Analytics->CurrentLevel(), 1);
    EXPECT_THAT(m_Logged, Contains(Logged{"AppMetrica", "level_finish", R"({"level":1,"result":"win"})"}));
    EXPECT_THAT(m_Logged, Contains(Logged{"GameAnalytics", "Complete:01",
                                          R"({"status":"Complete","progression01":"01"})"}));
}

TEST_F(AnalyticsManagerTest, EachLevelMomentReachesItsServicesWithItsParameters)
{
    Wake();
    // Stored 4 becomes level 5, the zero-based setting being left as it was.
    m_Storage->SetCurrentLevel(4);
    m_Analytics->LevelStarted();
    // ElementsAre also fixes the order across services: the design event goes to GameAnalytics and
    // Firebase first, then come the GameAnalytics progression and the AppMetrica event.
    EXPECT_THAT(m_Logged,
                ElementsAre(Logged{"GameAnalytics", "LevelStarted:LevelId:05", R"({"value":0})"},
                            Logged{"Firebase", "LevelStarted:LevelId:05",
                                   R"({"CurrentScore":0,"HighScore":0,"CurrentLevel":5,"HighScoreLevel":5,)"
                                   R"("CurrentLevelAttempts":0})"},
                            Logged{"GameAnalytics", "Start:05", R"({"status":"Start","progression01":"05"})"},
                            Logged{"AppMetrica", "level_start", R"({"level":5})"}));
    m_Logged.clear();
    m_Analytics->LevelFailed();
    EXPECT_THAT(LoggedNames("GameAnalytics"), ElementsAre("LevelFailed:LevelId:05", "Fail:05"));
    EXPECT_THAT(m_Logged, Contains(Logged{"AppMetrica", "level_finish", R"({"level":5,"result":"lose"})"}));
    // A failure carries two attempt counters more than a start. All are zero, because the hook is
    // called directly on a fresh store.
    EXPECT_THAT(m_Logged, Contains(Logged{
                              "Firebase", "LevelFailed:LevelId:05",
                              R"({"CurrentScore":0,"HighScore":0,"CurrentLevel":5,"HighScoreLevel":5,)"
                              R"("GameOverSessionAttempts":0,"TotalAttempts":0,"CurrentLevelAttempts":0})"}));
    m_Logged.clear();
    m_Analytics->LevelContinued();
    // A continue replaces the attempt counters with the allowed and the used number of continues.
    EXPECT_THAT(m_Logged,
                Contains(Logged{"Firebase", "LevelContinued:LevelId:05",
                                R"({"CurrentScore":0,"HighScore":0,"CurrentLevel":5,"HighScoreLevel":5,)"
                                R"("MaxContinueAmount":1,"CurrContinueAmount":0})"}));
}

TEST_F(AnalyticsManagerTest, LoggedEventsAreInTheOutboxOfTheDataFolder)
{
    Wake();
    m_Analytics->LevelStarted();
    ASSERT_NE(m_Analytics->Outbox(), nullptr);
    EXPECT_EQ(m_Analytics->Outbox()->FilePath(), m_Folder / Lumo::Engine::EventOutbox::FileName);
    // Copied into the fixture's own event type so that the outbox can be compared with m_Logged
    // directly.
    std::vector<Logged> kept;
    for (const Lumo::Engine::OutboxEvent& event : m_Analytics->Outbox()->Oldest(100))
        kept.push_back({event.Service, event.Name, event.Parameters});
    // The Facebook activation of the start, then what the level start logged.
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.front(), (Logged{"Facebook", "fb_mobile_activate_app", "{}"}));
    // Wake cleared m_Logged but not the outbox, so the outbox is ahead by exactly that one
    // activation event.
    EXPECT_EQ(std::vector<Logged>(kept.begin() + 1, kept.end()), m_Logged);
}

TEST_F(AnalyticsManagerTest, NothingIsSentWithoutGameAnalytics)
{
    Wake();
    // The services are switched after waking, so the manager has to consult the setting at each
    // event and not just once at its start.
    for (const eAnalyticsServices services : {eAnalyticsServices::Facebook, eAnalyticsServices::Firebase})
    {
        m_Analytics->AnalyticsServices = services;
        LevelLoop();
        m_Analytics->LogEvent("Custom", "Action", "Label", 3);
    }
    EXPECT_THAT(m_Sent, IsEmpty());
    m_Analytics->AnalyticsServices = eAnalyticsServices::GameAnalytics;
    // Empty trailing parts are left out together with their separator: "Custom" and "Action" with
    // no label give "Custom:Action", and with no action just "Custom".
    m_Analytics->LogEvent("Custom", "Action", "", 0);
    m_Analytics->LogEvent("Custom", "", "", 0);
    EXPECT_THAT(m_Sent, ElementsAre("Custom:Action", "Custom"));
}

TEST_F(AnalyticsManagerTest, BannerEventsNeedTheirSwitchWhileOtherAdEventsDoNot)
{
    Wake();
    m_Analytics->LogBannerShownSuccess("None");
    m_Analytics->LogBannerShownFailed("None", 3, "no fill");
    // Neither outcome of a banner reaches an adapter while SendAdsBannersEvents is off.
    EXPECT_THAT(m_Logged, IsEmpty());

    m_Analytics->LogInterstitialShownSuccess("None");
    m_Analytics->LogRewardVideoShownSuccess("RV_Revive");
    m_Analytics->LogRewardVideoShownFailed("RV_Revive", 7, "expired");
    // The interstitial name ends in a lower-case true and the reward names in True and False. The
    // case is part of the event name.
    EXPECT_THAT(m_Sent, ElementsAre("ad_show:interstitial:true", "ad_show:rewardVideo:True",
                                    "ad_show:rewardVideo:False"));
    // Five entries here against three in m_Sent: each success also logs its placement to
    // GameAnalytics without passing the design listeners, while the failure adds no such entry.
    EXPECT_THAT(LoggedNames("GameAnalytics"),
                ElementsAre("ad_show:interstitial:true", "ad_show:interstitial:None",
                            "ad_show:rewardVideo:True", "ad_show:rewardVideo:RV_Revive",
                            "ad_show:rewardVideo:False"));
    EXPECT_THAT(
        m_Logged,
        Contains(Logged{"AppMetrica", "video_ads_watch",
                        R"({"level":1,"ad_type":"rewarded","placement":"RV_Revive","result":"failed"})"}));
    // Firebase takes the error code as a number but the success flag as text.
    EXPECT_THAT(m_Logged,
                Contains(Logged{"Firebase", "ad_show:rewardVideo:False",
                                R"({"Type":"reward","Placement":"RV_Revive","Success":"False","ErrCode":7,)"
                                R"("ErrDesc":"expired"})"}));
    EXPECT_THAT(LoggedNames("AppsFlyer"), IsEmpty()) << "ad events reach AppsFlyer only under their switch";

    m_Logged.clear();
    // Changed after waking and effective at the next call, so direct logging reads the switch each
    // time.
    m_Analytics->SendAdsBannersEvents = true;
    m_Analytics->LogBannerShownSuccess("None");
    m_Analytics->LogBannerShownFailed("None", 3, "no fill");
    EXPECT_THAT(LoggedNames("GameAnalytics"), ElementsAre("ad_show:banner:true", "ad_show:banner:false"));
}

TEST_F(AnalyticsManagerTest, TheFacadesAdListenersReachTheLoggingFromTheStart)
{
    Wake();
    // The manager attaches itself to the facade's events during its first frame; events raised
    // before that would go unheard.
    m_Engine.RunFrames(1);
    // The flag tells whether the reward was earned; the paid outcome is reported by the success
    // event below, so closing must not add a second report.
    AdsManagerBase::RewardVideoEventsGlobal().CloseEvent.Invoke("RV_Revive", false);
    AdsManagerBase::RewardVideoEventsGlobal().OpenEvent.Invoke("RV_Revive");
    AdsManagerBase::BannerEventsGlobal().ShownEvent.Invoke("None");
    EXPECT_THAT(m_Sent, IsEmpty()) << "a video closed without reward and banners (switched off) log nothing";

    AdsManagerBase::RewardVideoEventsGlobal().SuccessEvent.Invoke("RV_Revive");
    AdsManagerBase::RewardVideoEventsGlobal().FailEvent.Invoke("RV_Revive", IAdNetworkError(2, "no fill"));
    AdsManagerBase::InterstitialEventsGlobal().ShownEvent.Invoke("None");
    AdsManagerBase::InterstitialEventsGlobal().ShownFailEvent.Invoke("None", IAdNetworkError(3, "expired"));
    EXPECT_THAT(m_Sent, ElementsAre("ad_show:rewardVideo:True", "ad_show:rewardVideo:False",
                                    "ad_show:interstitial:true", "ad_show:interstitial:false"));
}

TEST_F(AnalyticsManagerTest, BannerListenersNeedTheSwitchAtTheStart)
{
    Wake();
    // Set after waking but before the first frame, which is when the manager decides whether to
    // listen to banner events.
    m_Analytics->SendAdsBannersEvents = true;
    m_Engine.RunFrames(1);
    AdsManagerBase::BannerEventsGlobal().ShownEvent.Invoke("None");
    AdsManagerBase::BannerEventsGlobal().FailedEvent.Invoke("None", IAdNetworkError(1, "no fill"));
    EXPECT_THAT(m_Sent, ElementsAre("ad_show:banner:true", "ad_show:banner:false"));
}

TEST_F(AnalyticsManagerTest, AdEventsReachAppsFlyerOnlyOnceItStartedAndUnderTheirSwitch)
{
    Wake();
    m_Analytics->SendAdsEventsAppsFlyer = true;
    m_Analytics->LogInterstitialShownSuccess("None");
    EXPECT_THAT(LoggedNames("AppsFlyer"), IsEmpty()) << "AppsFlyer starts on the first frame";
    // The same call that logged nothing before these frames now reaches AppsFlyer, so its start is
    // what made the difference.
    m_Engine.RunFrames(2);
    m_Analytics->LogInterstitialShownSuccess("None");
    m_Analytics->LogInterstitialShownFailed("None", 5, "timeout");
    EXPECT_THAT(m_Logged, Contains(Logged{"AppsFlyer", "ad_intersititial",
                                          R"({"Network":"ironSource","Placement":"None"})"}));
    // Success and failure go to AppsFlyer under different event names, and here the error code is
    // text, "5", where Firebase gets a number.
    EXPECT_THAT(m_Logged, Contains(Logged{"AppsFlyer", "ad_show",
                                          R"({"Network":"ironSource","Placement":"None","Success":"false",)"
                                          R"("ErrCode":"5","ErrDesc":"timeout"})"}));
}

TEST_F(AnalyticsManagerTest, TheLaunchEventComesTwoSecondsAfterTheFirebaseIntegrationIsReady)
{
    Wake();
    m_Storage->SetGameLaunchCount(3);
    // Written straight to the store under its key, past the storage manager, so the event has to
    // pick the value up from there.
    ASSERT_TRUE(m_Store.SetInt("TotalAttempts", 9));
    // At 60 frames a second this is one second, too early for the event; the 90 frames that follow
    // bring it to 2.5 seconds, safely past the delay.
    m_Engine.RunFrames(60);
    EXPECT_THAT(m_Sent, IsEmpty());
    m_Engine.RunFrames(90);
    EXPECT_THAT(m_Sent, ElementsAre("LogAppLaunchEvent:GameLaunchCount:3"));
    EXPECT_THAT(m_Logged, Contains(Logged{"Firebase", "LogAppLaunchEvent:GameLaunchCount:3",
                                          R"({"GameLaunchCount":3,"HighScoreLevel":1,"TotalAttempts":9,)"
                                          R"("TotalVideosWatched":0,"FacebookAppIds":""})"}));
    // The name carries the launch count 3, but the value GameAnalytics gets is the total of
    // attempts, 9.
    EXPECT_THAT(m_Logged,
                Contains(Logged{"GameAnalytics", "LogAppLaunchEvent:GameLaunchCount:3", R"({"value":9})"}));
}

TEST_F(AnalyticsManagerWithoutDataFolderTest, NoLaunchEventWithoutTheFirebaseNotification)
{
    Wake();
    // Five seconds, twice the time that brought the launch event in the test with a data folder,
    // so waiting longer is not what is lacking.
    m_Engine.RunFrames(300);
    EXPECT_THAT(m_Sent, IsEmpty());
    RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Invoke(true);
    // No frame runs after the notification, so the launch event's delay cannot have passed and the
    // level start is the sole entry.
    m_Analytics->LevelStarted();
    EXPECT_THAT(m_Sent, ElementsAre("LevelStarted:LevelId:01"));
}

TEST_F(AnalyticsManagerWithoutDataFolderTest, WithoutFirebaseTheLaunchEventNeedsNoNotification)
{
    // With Firebase left out of the services there is no notification to wait for, and the delay
    // alone leads to the event. The fresh store makes this launch number 1.
    Wake(eAnalyticsServices::GameAnalytics);
    m_Engine.RunFrames(150);
    EXPECT_THAT(m_Sent, ElementsAre("LogAppLaunchEvent:GameLaunchCount:1"));
}

TEST_F(AnalyticsManagerTest, TheRemoteConfigurationUpdateSetsTheConfigVersionDimension)
{
    Wake();
    // The argument is false, yet the dimension is set all the same: the notification itself is
    // what counts here.
    RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Invoke(false);
    // The dimension is logged ahead of the event that bears its value.
    EXPECT_THAT(m_Logged,
                ElementsAre(Logged{"GameAnalytics", "custom_dimension01", R"({"value":"ConfigVersion_0.1"})"},
                            Logged{"GameAnalytics", "ConfigVersion_0.1", R"({"value":0})"}));
    EXPECT_EQ(m_Analytics->GameAnalytics().CustomDimension01(), "ConfigVersion_0.1");
}

TEST_F(AnalyticsManagerTest, RateUsAnswersAndTheOtherDesignEventsUseTheirNames)
{
    Wake();
    m_Analytics->LogRateUsEvent("Yes", 4);
    // Without a rating the design name looks the same in form, but AppMetrica gets the answer's
    // text as rate_result where the first call sent the number 4.
    m_Analytics->LogRateUsEvent("Later");
    m_Analytics->LogOpenUrlEvent();
    m_Analytics->LogOpenStoreUrlEvent("com.example.game");
    m_Analytics->LogOpenFromNotification("daily");
    // Both directions send a design event, but only the resume activates Facebook. Wake has
    // cleared the activation of the start, so a single entry remains.
    m_Analytics->OnApplicationPause(true);
    m_Analytics->OnApplicationPause(false);
    EXPECT_THAT(m_Sent,
                ElementsAre("RateUs:Yes:None", "RateUs:Later:None", "OpenUrlAppPage:None:None",
                            "OpenStoreURL:com.example.game:None", "LogOpenFromNotification:daily:None",
                            "OnApplicationPause:True:None", "OnApplicationPause:False:None"));
    EXPECT_THAT(m_Logged, Contains(Logged{"AppMetrica", "rate_us", R"({"level":1,"rate_result":4})"}));
    EXPECT_THAT(m_Logged, Contains(Logged{"AppMetrica", "rate_us", R"({"level":1,"rate_result":"Later"})"}));
    EXPECT_THAT(LoggedNames("Facebook"), ElementsAre("fb_mobile_activate_app"))
        << "a resume activates the app again";
}

TEST_F(AnalyticsManagerTest, ExceptionReportsRaiseTheServiceLimitAndCarryTheStack)
{
    Wake();
    EXPECT_EQ(m_Analytics->GameAnalytics().MaxErrorReports(), 100);
    m_Analytics->LogGAException("Spawn", "no template", "at Spawn()");
    // One report raised the limit from 100 to 105, so the reports already made do not use up the
    // room for further ones.
    EXPECT_EQ(m_Analytics->GameAnalytics().MaxErrorReports(), 105);
    // The name and the description are joined into one message, and the stack travels beside it.
    // The stack ends in a bracket followed by a quote, which would close an ordinary raw string,
    // hence the j delimiter.
    EXPECT_THAT(m_Logged, ElementsAre(Logged{"GameAnalytics", "error",
                                             R"({"severity":"Error","message":"Spawn Error: no template",)"
                                             R"j("stack":"at Spawn()"})j"}));
    // The exception's name appears inside the message only and does not become a design event of
    // its own.
    EXPECT_THAT(LoggedNames("GameAnalytics"), Not(Contains("Spawn")));
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
