/*
 * Writes small JSON config files into a test assets folder and checks what GameConfig and
 * GameConfigDev make of them: defaults, full loading, debug switches and rejected input. Each test
 * writes its files before the first call to Instance(), which returns null when the load fails.
 * The development build flag and the instance source are shared static state, so the fixture sets
 * the flag on entry, then clears the source and puts the flag back on exit.
 */
#include "game/data/GameConfig.h"

#include "framework/core/Application.h"
#include "game/data/GameConfigDev.h"
#include "game/data/GameDataTypes.h"
#include "tests/engine/assets/AssetFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Lumo::Game::Data::Tests
{
namespace
{

using ::testing::HasSubstr;

// Runs as a development build whatever the build type, so that the debug switches answer.
class GameConfigTest : public ::testing::Test
{
protected:
    GameConfigTest()
    {
        RegisterGameDataTypes();
        OrvaneSDKSlim::Application::SetDevelopmentBuild(true);
    }
    ~GameConfigTest() override
    {
        // Runs before m_Folder is destroyed, because members go only after the destructor body.
        OrvaneSDKSlim::GameConfigBase::SetInstanceSource(nullptr);
        OrvaneSDKSlim::Application::SetDevelopmentBuild(m_PreviousDevelopmentBuild);
    }

    // Initialised before the constructor body runs, so it holds the value from before the switch
    // to a development build.
    const bool m_PreviousDevelopmentBuild = OrvaneSDKSlim::Application::IsDevelopmentBuild();
    Engine::Tests::AssetFolder m_Folder;
};

TEST_F(GameConfigTest, EmptyFilesGiveTheDeclaredDefaults)
{
    m_Folder.Write("config/GameConfig.json", "{}");
    m_Folder.Write("config/GameConfigDev.json", "{}");
    const GameConfig* const config = GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->WorldsData.RandomLevelSize(), 4);
    EXPECT_EQ(config->WorldsData.Random().Gift(), 1);
    EXPECT_TRUE(config->CharactersData.CharacterPlayer.ShowLaserAim);
    EXPECT_FLOAT_EQ(config->CharactersData.CharacterPlayer.Velocity, 8.0f);
    EXPECT_EQ(config->ObjectsData.CoinBox.Count, 5);
    EXPECT_EQ(config->ObjectsData.CoinBox.OneGrant, 30);
    EXPECT_EQ(config->Input.DragSensitivity, glm::vec2(1.0f, 1.0f));
    // The Coin entry is there even though the file names no collectables.
    ASSERT_NE(config->HUD.CollectableData.Find(OrvaneSDKSlim::eCollectableType::Coin), nullptr);
    // The build flag is on here, so false is the declared default and not the effect of a release
    // build.
    EXPECT_FALSE(config->Debug.DebugMode());

    const GameConfigDev* const dev = GameConfigDev::Instance();
    ASSERT_NE(dev, nullptr);
    // With no templates at all there is no first one to fall back on, so the lookup gives null.
    EXPECT_EQ(dev->SkinsCharacterDev.GetSkin("Any"), nullptr);
    EXPECT_TRUE(dev->SkinsCharacterDev.SkinNames().empty());
}

TEST_F(GameConfigTest, EveryDataObjectLoadsFromTheRootFile)
{
    // Covers the accepted forms in one file: enums by member name, colours as hex text or as a
    // number array, and maps as parallel "keys" and "values" arrays. Here "Coin" pairs with the
    // value at the same position, so its InitialValue becomes 12. Several keys keep the m_ prefix
    // of the field they fill.
    m_Folder.Write("config/GameConfig.json", R"({
        "IsIOSATT": true, "ATTPrivacyPolicy": "https://studio.example/privacy",
        "AdsMediation": {"m_UseDummyAdsOnDevice": true},
        "ResolutionsData": {"m_ResolutionDatas": [{"Name": "Phone", "Width": 1080, "Height": 1920, "DPI": 440}]},
        "Debug": {"m_DebugMode": true, "m_GodMode": true, "LowFPSValues": [10, 20]},
        "FadeData": {"Time": 0.5, "Alpha": 0.8, "Color": "#102030"},
        "Menus": {"ScreenFadeInDuration": 0.2, "ScreenFadeOutDuration": 0.4},
        "HUD": {"IsUseCollectables": true, "CollectableData": {"keys": ["Coin"], "values": [{"InitialValue": 12}]}},
        "Input": {"IsUseJoystick": true, "Joystick": {"Radius": 80}},
        "CameraData": {}, "SkinsData": {"SkinsPlayer": {}, "SkinsGun": {}},
        "WorldsData": {"m_RandomLevelSize": 6},
        "CharactersData": {"CharacterPlayer": {"Slowmo": {"Slow": 0.3, "VelocityToNormal": 2}}},
        "SettingsData": {"Tutorial": {"Level": 2}},
        "GraphicData": {"EnemyColor": {"m_Bat": [1, 0, 0]}},
        "ObjectsData": {"CoinBox": {"Count": 3}},
        "LevelData": {},
        "InputData": {"m_InputType": "Crosshair"}})");
    const GameConfig* const config = GameConfig::Instance();
    // CameraData, SkinsData, GraphicData and LevelData have no check of their own below; for them
    // the test shows only that the load succeeds with these sections present.
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->IsIOSATT);
    EXPECT_EQ(config->ATTPrivacyPolicy, "https://studio.example/privacy");
    EXPECT_TRUE(config->AdsMediation.m_UseDummyAdsOnDevice);
    ASSERT_EQ(config->ResolutionsData.m_ResolutionDatas.size(), 1u);
    // The text gives name, width, height and DPI in that order, so swapped fields would show up
    // here.
    EXPECT_EQ(config->ResolutionsData.m_ResolutionDatas[0].ToString(), "Phone 1080, 1920, 440");
    EXPECT_TRUE(config->Debug.DebugMode());
    EXPECT_TRUE(config->Debug.GodMode());
    EXPECT_EQ(config->Debug.LowFPSValues[1], 20);
    EXPECT_FLOAT_EQ(config->FadeData.Alpha, 0.8f);
    EXPECT_FLOAT_EQ(config->Menus.ScreenFadeOutDuration, 0.4f);
    EXPECT_TRUE(config->HUD.IsUseCollectables);
    EXPECT_EQ(config->HUD.CollectableData.At(OrvaneSDKSlim::eCollectableType::Coin).InitialValue, 12);
    EXPECT_FLOAT_EQ(config->Input.Joystick.Radius, 80.0f);
    EXPECT_EQ(config->WorldsData.RandomLevelSize(), 6);
    EXPECT_FLOAT_EQ(config->CharactersData.CharacterPlayer.Slowmo.Slow, 0.3f);
    EXPECT_FLOAT_EQ(config->CharactersData.CharacterPlayer.Slowmo.VelocityToNormal, 2.0f);
    EXPECT_EQ(config->SettingsData.Tutorial.Level, 2);
    EXPECT_EQ(config->ObjectsData.CoinBox.Count, 3);
    EXPECT_EQ(config->InputData.InputType(), eInputType::Crosshair);
}

TEST_F(GameConfigTest, DebugSwitchesAreOffOutsideADevelopmentBuild)
{
    m_Folder.Write("config/GameConfig.json", R"({"Debug": {"m_DebugMode": true, "m_ShowFPSCounter": true}})");
    const GameConfig* const config = GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    // The config is already loaded with both switches set to true. The same object answers false
    // now and true again after the flag returns, so the build flag is consulted on each call and
    // not baked in at load time.
    OrvaneSDKSlim::Application::SetDevelopmentBuild(false);
    EXPECT_FALSE(config->Debug.DebugMode());
    EXPECT_FALSE(config->Debug.ShowFPSCounter());
    OrvaneSDKSlim::Application::SetDevelopmentBuild(true);
    EXPECT_TRUE(config->Debug.ShowFPSCounter());
}

TEST_F(GameConfigTest, ABadValueFailsTheLoadNamingTheFileAndField)
{
    // Two keys with a single value: the lengths differ, and that is the error. A repeated key
    // alone is accepted, as the next test shows.
    m_Folder.Write(
        "config/GameConfig.json",
        R"({"HUD": {"CollectableData": {"keys": ["Coin", "Coin"], "values": [{"InitialValue": 1}]}}})");
    // One bad section rejects the whole config instead of leaving that section at its defaults.
    EXPECT_EQ(GameConfig::Instance(), nullptr);
    // Has to be an ASSERT, since front() on an empty list is undefined.
    ASSERT_FALSE(m_Folder.Assets().Problems().empty());
    const std::string problem = m_Folder.Assets().Problems().front().ToString();
    EXPECT_THAT(problem, HasSubstr("config/GameConfig.json"));
    EXPECT_THAT(problem, HasSubstr("CollectableData"));
    EXPECT_THAT(problem, HasSubstr("expected as many values as keys"));
}

TEST_F(GameConfigTest, CollectableEntriesTakeTheTypeOfTheirKey)
{
    // Both pairs are read in order onto the same key: InitialValue 1 is stored first, then 2
    // replaces it, which leaves one entry holding 2.
    m_Folder.Write("config/GameConfig.json",
                   R"({"HUD": {"CollectableData": {"keys": ["Coin", "Coin"],
                                 "values": [{"InitialValue": 1}, {"InitialValue": 2}]}}})");
    const GameConfig* const config = GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->HUD.CollectableData.Count(), 1u);
    EXPECT_EQ(config->HUD.CollectableData.At(OrvaneSDKSlim::eCollectableType::Coin).InitialValue, 2)
        << "a repeated key keeps the later value";
}

} // namespace
} // namespace Lumo::Game::Data::Tests
