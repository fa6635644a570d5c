/*
 * Tests how the ads manager answers from the root configuration, the development-build flag and
 * the last reported level result. Each test first writes a configuration into a temporary folder
 * and makes a database on that folder the main one. The main database and the build flag are
 * global, so the fixture saves both and puts them back.
 */
#include "framework/ads/AdsManager.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "framework/core/Application.h"
#include "game/data/GameDataTypes.h"
#include "tests/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace OrvaneSDKSlim::Tests
{
namespace
{

// The ads facade in a running scene, with a root configuration whose dummy-ads flag the test sets.
class AdsManagerTest : public ::testing::Test
{
protected:
    // The members, engine and session included, are already built when this body runs; the main
    // database changes only in Configure, which each test calls before using the manager.
    AdsManagerTest() : m_PreviousAssets(Lumo::Engine::AssetDatabase::Main())
    {
        Lumo::Game::Data::RegisterGameDataTypes();
        m_PreviousDevelopmentBuild = Application::IsDevelopmentBuild();
        std::filesystem::create_directories(m_Folder / "project");
        std::ofstream(m_Folder / "project/TagsAndLayers.json")
            << R"({"Tags": ["Untagged"], "Layers": ["Default"]})";
    }
    ~AdsManagerTest() override
    {
        // The global pointer is put back before m_Assets is destroyed, since members go only after
        // this body.
        Lumo::Engine::AssetDatabase::SetMain(m_PreviousAssets);
        Application::SetDevelopmentBuild(m_PreviousDevelopmentBuild);
    }

    // A fresh configuration (none at all when the text is empty).
    void Configure(const std::string& i_Config)
    {
        std::filesystem::create_directories(m_Folder / "config");
        // Without the removal, an empty text would leave the previous configuration in place.
        std::filesystem::remove(m_Folder / "config/GameConfig.json");
        if (!i_Config.empty())
            std::ofstream(m_Folder / "config/GameConfig.json") << i_Config;
        // Destroys the database of the previous configuration and opens a new one, so nothing read
        // earlier carries over.
        m_Assets.emplace(m_Folder.Path());
        // One case has no configuration on purpose, so problems are kept out of the log.
        m_Assets->SetLogsProblems(false);
        Lumo::Engine::AssetDatabase::SetMain(&*m_Assets);
    }

    AdsManager& Ads() { return *AdsManager::Instance(); }

    Lumo::Testing::TemporaryFolder m_Folder;
    std::optional<Lumo::Engine::AssetDatabase> m_Assets;
    Lumo::Engine::AssetDatabase* m_PreviousAssets;
    bool m_PreviousDevelopmentBuild = false;
    // Must stand before the session, which is built on this engine's scene and is destroyed first.
    Lumo::Engine::Engine m_Engine;
    Application::Session m_Session{m_Engine.GetScene(), nullptr};
};

TEST_F(AdsManagerTest, ARewardedVideoIsLoadedOnlyWithDummyAdsInADevelopmentBuild)
{
    struct Case
    {
        const char* Config;
        bool DevelopmentBuild;
        bool Loaded;
    };
    // Only the first row has both the setting and the development build. The next two lack one of
    // them, and the last two show that a missing setting or file counts as off.
    const Case cases[] = {
        {R"({"AdsMediation": {"m_UseDummyAdsOnDevice": true}})", true, true},
        {R"({"AdsMediation": {"m_UseDummyAdsOnDevice": true}})", false, false},
        {R"({"AdsMediation": {"m_UseDummyAdsOnDevice": false}})", true, false},
        {"{}", true, false},
        {"", true, false}, // no configuration at all
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.Config << " development build " << test.DevelopmentBuild);
        // All rows share one session, so the manager has to follow the current configuration and
        // not remember its first answer.
        Configure(test.Config);
        Application::SetDevelopmentBuild(test.DevelopmentBuild);
        EXPECT_EQ(Ads().IsRewardVideoLoaded(), test.Loaded);
        EXPECT_EQ(Ads().UseDummyAdsOnDevice(), test.Loaded);
    }
}

TEST_F(AdsManagerTest, RemembersHowTheLastLevelEnded)
{
    Configure("{}");
    EXPECT_FALSE(Ads().IsLastLevelCompleted());
    Ads().LevelCompleted();
    // Loading the next level must not wipe the result; only the next win or loss replaces it.
    Ads().LevelLoaded();
    EXPECT_TRUE(Ads().IsLastLevelCompleted());
    Ads().LevelFailed();
    EXPECT_FALSE(Ads().IsLastLevelCompleted());
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
