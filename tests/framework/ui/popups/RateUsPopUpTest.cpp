/*
 * Checks when the rating popup asks, what its buttons do and what it remembers, using a popup
 * built in code and settings written to a temporary folder. The fixture puts its own asset
 * database in place, records analytics events and opened addresses through static listeners, and
 * then builds the popup. Tests ask for a level with Ask, press stars or answers by calling the
 * popup's handlers, and compare the recorded lists and the string of levels already asked. The
 * listeners and the main database outlive a test, so the destructor has to undo both.
 */
#include "framework/ui/popups/RateUsPopUp.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObject.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/AnalyticsTypes.h"
#include "framework/core/Prefs.h"
#include "framework/core/StorageManager.h"
#include "framework/ui/buttons/ExtendedButton.h"
#include "tests/TemporaryFolder.h"
#include "tests/framework/core/FrameworkTestScene.h"

#include <fmt/format.h>
#include <fstream>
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

// The path is a mere label: the sprite is made in memory and no file by that name is written.
Lumo::Engine::AssetRef<Lumo::Engine::Sprite> MakeSprite(std::string i_Path)
{
    auto sprite = std::make_shared<Lumo::Engine::Sprite>();
    sprite->TextureSize = {64, 64};
    sprite->Rect = {0, 0, 64, 64};
    return Lumo::Engine::AssetRef<Lumo::Engine::Sprite>(std::move(i_Path), sprite);
}

// A popup with five stars over settings that ask on levels 1, 5 and 10 at the given moment; the
// design events it logs and the addresses it opens are recorded.
class RateUsPopUpTest : public ::testing::Test
{
protected:
    RateUsPopUpTest() : m_PreviousAssets(Lumo::Engine::AssetDatabase::Main())
    {
        RegisterFrameworkAnalyticsTypes();
        // The settings come before Build, so that they are in place when the popup becomes active.
        UseSettings("LevelComplete");
        AnalyticsManagerBase::GameAnalyticsEventListeners.Add(this, [this](const std::string& i_Name, float)
                                                              { m_Sent.push_back(i_Name); });
        Application::OpenURLListeners.Add(this,
                                          [this](const std::string& i_Url) { m_Opened.push_back(i_Url); });
        Build();
    }
    ~RateUsPopUpTest() override
    {
        // The listeners capture this, so they must go before the fixture does.
        AnalyticsManagerBase::GameAnalyticsEventListeners.RemoveAll(this);
        Application::OpenURLListeners.RemoveAll(this);
        // Runs before the members are destroyed; otherwise the main database would still point at
        // m_Assets after its release.
        Lumo::Engine::AssetDatabase::SetMain(m_PreviousAssets);
    }

    void UseSettings(std::string_view i_Mode)
    {
        std::filesystem::create_directories(m_AssetsFolder / "config");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the database below opens the folder.
        std::ofstream(m_AssetsFolder / "config/GameSettings.json")
            << fmt::format(R"({{"General": {{"GooglePlayId": "com.example.lumo"}},
                               "RateUs": {{"RateUsLevels": [1, 5, 10], "RateUsPopupMode": "{}"}}}})",
                           i_Mode);
        m_Assets = std::make_unique<Lumo::Engine::AssetDatabase>(m_AssetsFolder.Path());
        Lumo::Engine::AssetDatabase::SetMain(m_Assets.get());
    }

    // The image sits on the button's own object, where Build finds it again as the picture of a
    // star.
    ExtendedButton& MakeButton(std::string i_Name, Lumo::Engine::RectTransform& io_Parent)
    {
        Lumo::Engine::RectTransform& rect =
            Lumo::Engine::CreateUiObject(m_Scene.Scene(), std::move(i_Name), &io_Parent.GetTransform());
        Lumo::Engine::Image& image = rect.GetGameObject().AddComponent<Lumo::Engine::Image>();
        ExtendedButton& button = rect.GetGameObject().AddComponent<ExtendedButton>();
        button.SetTargetGraphic(&image);
        return button;
    }

    void Build()
    {
        Lumo::Engine::RectTransform& holder = Lumo::Engine::CreateUiObject(m_Scene.Scene(), "RateUs");
        // Kept inactive while the components are added and wired, so that the popup first becomes
        // active with its references set; adding it to an active object would wake it too early.
        holder.GetGameObject().SetActive(false);
        m_Popup = &holder.GetGameObject().AddComponent<RateUsPopUp>();
        Lumo::Engine::RectTransform& root =
            Lumo::Engine::CreateUiObject(m_Scene.Scene(), "CanvasRoot", &holder.GetTransform());
        root.GetGameObject().SetActive(false);
        m_Popup->CanvasRoot = &root.GetGameObject();
        m_Popup->ButtonLater = &MakeButton("Later", root);
        m_Popup->ButtonNo = &MakeButton("No", root);
        m_Popup->ButtonYes = &MakeButton("Yes", root);
        Lumo::Engine::RectTransform& stars =
            Lumo::Engine::CreateUiObject(m_Scene.Scene(), "Stars", &root.GetTransform());
        for (int index = 0; index < 5; ++index)
        {
            ExtendedButton& star = MakeButton(fmt::format("Star{}", index), stars);
            // Button and image of a star go in at the same index, so the two lists must grow
            // together.
            m_Popup->StarsButtons.emplace_back(&star);
            m_Popup->Stars.emplace_back(star.GetGameObject().GetComponent<Lumo::Engine::Image>());
        }
        m_Popup->SelectedSchema.StarOn = MakeSprite("sprites/star_on.json");
        m_Popup->SelectedSchema.StarOff = MakeSprite("sprites/star_off.json");
        holder.GetGameObject().SetActive(true);
        m_Scene.RunFrames(1);
    }

    // Answers whether the popup was shown. The default mode matches the one in the settings, so a
    // test names a mode just to get a mismatch.
    bool Ask(std::int32_t i_Level, ePopupMode i_Mode = ePopupMode::LevelComplete)
    {
        return m_Popup->TryShowRateUsOnSpecificLevel(i_Level, i_Mode);
    }

    // Counts from 0, so index 3 lights four stars. Calls the handler directly, without pointer
    // input.
    void PressStar(std::size_t i_Index) { m_Popup->StarDown(*m_Popup->StarsButtons[i_Index]); }

    Lumo::Engine::AssetDatabase* m_PreviousAssets;
    Lumo::Testing::TemporaryFolder m_AssetsFolder;
    std::unique_ptr<Lumo::Engine::AssetDatabase> m_Assets;
    FrameworkTestScene m_Scene;
    RateUsPopUp* m_Popup = nullptr;
    std::vector<std::string> m_Sent;
    std::vector<std::string> m_Opened;
};

TEST_F(RateUsPopUpTest, EachListedLevelAsksOnceAndLaterLetsTheNextOneAsk)
{
    EXPECT_FALSE(Ask(4)) << "not a listed level";
    EXPECT_FALSE(Ask(5, ePopupMode::LevelLoad)) << "not the configured moment";
    // Neither refusal used up a level: the list grows when the popup is shown.
    EXPECT_EQ(m_Popup->RateUsLevelsBlackList(), "");
    ASSERT_TRUE(Ask(5));
    EXPECT_TRUE(m_Popup->IsShown());
    m_Popup->LaterDown();
    EXPECT_FALSE(m_Popup->IsShown());
    EXPECT_FALSE(Ask(5)) << "winning level 5 again must not ask again";
    EXPECT_TRUE(Ask(10));
    // Each level carries its own pair of underscores, hence the double one between 5 and 10.
    EXPECT_EQ(m_Popup->RateUsLevelsBlackList(), "_5__10_");
    // Asking sends no event by itself; the single entry comes from the Later press, as the second
    // popup is still unanswered.
    EXPECT_THAT(m_Sent, ElementsAre("RateUs:Later:None"));
}

TEST_F(RateUsPopUpTest, AskedLevelOneDoesNotBlockLevelTen)
{
    // Level 10 looks for "_10_", which "_1_" does not contain. The underscores keep levels that
    // share digits apart.
    m_Popup->SetRateUsLevelsBlackList("_1_");
    EXPECT_FALSE(Ask(1));
    EXPECT_TRUE(Ask(10));
}

TEST_F(RateUsPopUpTest, YesIsOffUntilAStarIsPressedAndFourStarsOpenNoStorePage)
{
    // The expectations below rest on this default, so the test stops here if it changes.
    ASSERT_FALSE(m_Popup->StarsOnByDefault);
    ASSERT_TRUE(Ask(5));
    EXPECT_FALSE(m_Popup->ButtonYes->Interactable());
    EXPECT_EQ(m_Popup->NumberOfStars(), 0);
    PressStar(3);
    EXPECT_TRUE(m_Popup->ButtonYes->Interactable());
    EXPECT_EQ(m_Popup->NumberOfStars(), 4);
    EXPECT_FALSE(m_Popup->IsFiveStars());
    m_Popup->YesDown();
    EXPECT_THAT(m_Sent, ElementsAre("RateUs:Yes:None"));
    // The answer is logged with four stars too, but the store page takes all five.
    EXPECT_THAT(m_Opened, IsEmpty());
    EXPECT_FALSE(m_Popup->IsAllowedToShow());
    // Level 10 is listed in the settings and was not asked before, so the refusal comes from the
    // Yes alone.
    EXPECT_FALSE(Ask(10)) << "a Yes answers for good";
}

TEST_F(RateUsPopUpTest, FiveStarsOpenTheGamesStorePage)
{
    ASSERT_TRUE(Ask(5));
    PressStar(1);
    // The later press replaces the earlier one: two stars become five.
    PressStar(4);
    EXPECT_TRUE(m_Popup->IsFiveStars());
    m_Popup->YesDown();
    EXPECT_THAT(m_Opened, ElementsAre("market://details?id=com.example.lumo"));
    // The order is part of the check: the answer is logged before the opening of the store page.
    // The id in the second event is the GooglePlayId from the settings.
    EXPECT_THAT(m_Sent, ElementsAre("RateUs:Yes:None", "OpenStoreURL:com.example.lumo:None"));
}

TEST_F(RateUsPopUpTest, StarsLitByDefaultLeaveYesOnAndNoNeverAsksAgain)
{
    // Set before Ask, since the stars and the Yes button take their first state when the popup is
    // shown.
    m_Popup->StarsOnByDefault = true;
    ASSERT_TRUE(Ask(1));
    EXPECT_TRUE(m_Popup->ButtonYes->Interactable());
    EXPECT_EQ(m_Popup->NumberOfStars(), 5);
    m_Popup->NoDown();
    EXPECT_THAT(m_Sent, ElementsAre("RateUs:No:None"));
    EXPECT_FALSE(Ask(5));
    // The refused level 5 is not added; the list still holds just the level that was shown.
    EXPECT_EQ(m_Popup->RateUsLevelsBlackList(), "_1_");
}

TEST_F(RateUsPopUpTest, TheRemoteSwitchOffShowsNothingAndListsNothing)
{
    // Asserted because a failed write would leave the switch as it was and make the checks below
    // meaningless.
    ASSERT_TRUE(Prefs::SetInt("IsRateUsEnabled", 0));
    EXPECT_FALSE(Ask(5));
    EXPECT_FALSE(m_Popup->IsShown());
    // Level 5 stays unlisted, so being switched off does not use up its turn.
    EXPECT_EQ(m_Popup->RateUsLevelsBlackList(), "");
}

TEST_F(RateUsPopUpTest, TheAnalyticsManagerAsksAfterAWinWithTheReportedLevel)
{
    AnalyticsManager* const analytics = AnalyticsManager::Instance();
    ASSERT_NE(analytics, nullptr);
    analytics->IsCurrentLevelZeroBased = true;
    // With zero-based levels the stored 4 is reported as 5, which the settings list; an
    // unconverted 4 would not ask.
    StorageManager::Instance()->SetCurrentLevel(4);
    analytics->LevelLoaded();
    EXPECT_FALSE(m_Popup->IsShown()) << "the settings ask after a win, not at load";
    analytics->LevelCompleted();
    EXPECT_TRUE(m_Popup->IsShown());
    // The entry carries the reported number, not the stored one.
    EXPECT_EQ(m_Popup->RateUsLevelsBlackList(), "_5_");
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
