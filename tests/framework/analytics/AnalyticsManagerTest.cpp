#include "framework/analytics/AnalyticsManager.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PreferencesStore.h"
#include "framework/core/Application.h"
#include "framework/core/StorageManager.h"
#include "tests/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace OrvaneSDKSlim::Tests
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The analytics manager with storage over a fresh store, and the events it sends.
class AnalyticsManagerTest : public ::testing::Test
{
protected:
    AnalyticsManagerTest()
    {
        Lumo::Engine::GameObject& managers = m_Engine.GetScene().CreateGameObject("Managers");
        m_Storage = &managers.AddComponent<StorageManager>();
        m_Analytics = &managers.AddComponent<AnalyticsManager>();
        AnalyticsManagerBase::GameAnalyticsEventListeners.Add(this, [this](const std::string& i_Name, float)
                                                              { m_Sent.push_back(i_Name); });
    }
    ~AnalyticsManagerTest() override { AnalyticsManagerBase::GameAnalyticsEventListeners.RemoveAll(this); }

    void LevelLoop()
    {
        m_Analytics->LevelLoaded();
        m_Analytics->LevelStarted();
        m_Analytics->LevelContinued();
        m_Analytics->LevelFailed();
        m_Analytics->LevelCompleted();
    }

    Lumo::Testing::TemporaryFolder m_Folder;
    Lumo::Engine::PreferencesStore m_Store = Lumo::Engine::PreferencesStore::OpenInFolder(m_Folder.Path());
    Lumo::Engine::Engine m_Engine;
    Application::Session m_Session{m_Engine.GetScene(), &m_Store};
    StorageManager* m_Storage = nullptr;
    AnalyticsManager* m_Analytics = nullptr;
    std::vector<std::string> m_Sent;
};

TEST_F(AnalyticsManagerTest, LevelHooksSendDesignEventsWithTheLevelAsTwoDigitsAtLeast)
{
    m_Analytics->IsCurrentLevelZeroBased = false;
    m_Storage->SetCurrentLevel(7);
    LevelLoop();
    EXPECT_THAT(m_Sent, ElementsAre("LevelStarted:LevelId:07", "LevelContinued:LevelId:07",
                                    "LevelFailed:LevelId:07", "LevelCompleted:LevelId:07"));
    m_Sent.clear();
    m_Storage->SetCurrentLevel(120);
    m_Analytics->LevelStarted();
    EXPECT_THAT(m_Sent, ElementsAre("LevelStarted:LevelId:120"));
}

TEST_F(AnalyticsManagerTest, AZeroBasedStoredLevelIsReportedFromOne)
{
    ASSERT_TRUE(m_Analytics->IsCurrentLevelZeroBased);
    m_Storage->SetCurrentLevel(0);
    m_Analytics->LevelCompleted();
    EXPECT_THAT(m_Sent, ElementsAre("LevelCompleted:LevelId:01"));
    EXPECT_EQ(m_Analytics->CurrentLevel(), 1);
}

TEST_F(AnalyticsManagerTest, NothingIsSentWithoutGameAnalytics)
{
    for (const eAnalyticsServices services : {eAnalyticsServices::Facebook, eAnalyticsServices::Firebase})
    {
        m_Analytics->AnalyticsServices = services;
        LevelLoop();
        m_Analytics->LogEvent("Custom", "Action", "Label", 3);
    }
    EXPECT_THAT(m_Sent, IsEmpty());
    m_Analytics->AnalyticsServices = eAnalyticsServices::GameAnalytics;
    m_Analytics->LogEvent("Custom", "Action", "", 0);
    m_Analytics->LogEvent("Custom", "", "", 0);
    EXPECT_THAT(m_Sent, ElementsAre("Custom:Action", "Custom"));
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
