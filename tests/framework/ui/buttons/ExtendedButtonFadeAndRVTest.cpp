#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/Application.h"
#include "framework/ui/buttons/ExtendedButton_FadeAnim.h"
#include "framework/ui/buttons/ExtendedButton_RV.h"
#include "tests/framework/ui/buttons/ButtonTestScene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace OrvaneSDKSlim::Tests
{
namespace
{

using Lumo::Engine::CanvasGroup;
using Lumo::Engine::PointerEventData;

// Frames last 1/60 s; the fade waits 0.5 s and then takes 0.25 s.
const Animation::TweenData k_Fade{0.5f, 0.25f, Lumo::Engine::Ease::Linear, 0};

class ExtendedButtonFadeTest : public ::testing::Test
{
protected:
    ExtendedButtonFadeTest()
    {
        m_Button.m_CanvasGroup = &m_Group;
        ButtonTestScene::Activate(m_Button);
    }

    ButtonTestScene m_Scene;
    ExtendedButton_FadeAnim& m_Button = m_Scene.Make<ExtendedButton_FadeAnim>("Button");
    CanvasGroup& m_Group = m_Button.GetGameObject().AddComponent<CanvasGroup>();
    int m_Clicks = 0;
};

TEST_F(ExtendedButtonFadeTest, ItFadesInAndTakesTapsOnlyOnceTheDelayHasPassed)
{
    m_Button.Setup(k_Fade, [this] { ++m_Clicks; });
    EXPECT_FALSE(m_Button.Interactable());
    EXPECT_EQ(m_Group.Alpha(), 0.0f);

    m_Group.SetAlpha(1.0f); // fully visible, still inside the delay
    m_Scene.RunFrames(20);
    EXPECT_FALSE(m_Button.Interactable());
    m_Button.OnPointerClick(PointerEventData{});
    EXPECT_EQ(m_Clicks, 0);

    m_Scene.RunFrames(40);
    EXPECT_TRUE(m_Button.Interactable());
    m_Scene.RunFrames(30);
    EXPECT_EQ(m_Group.Alpha(), 1.0f);
    m_Button.OnPointerClick(PointerEventData{});
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(ExtendedButtonFadeTest, ResetCompletesThePendingDelayAndFadeOfThisButtonOnly)
{
    ExtendedButton_FadeAnim& other = m_Scene.Make<ExtendedButton_FadeAnim>("Other");
    ButtonTestScene::Activate(other);
    other.Setup(k_Fade);
    m_Button.Setup(k_Fade);
    EXPECT_NE(m_Button.FadeDelayID(), other.FadeDelayID());
    EXPECT_NE(m_Button.FadeAnimID(), m_Button.FadeDelayID());

    m_Button.ResetState();
    EXPECT_EQ(m_Group.Alpha(), 1.0f);
    EXPECT_FALSE(m_Button.Interactable());
    EXPECT_FALSE(m_Button.IsSetup());
    EXPECT_FALSE(Lumo::Engine::Tweens().IsTweeningId(m_Button.FadeDelayID()));
    EXPECT_TRUE(Lumo::Engine::Tweens().IsTweeningId(other.FadeDelayID()));
}

// A rewarded-video button over the ads facade, whose only video is the development dummy: loaded
// while the configuration's dummy-ads flag is on in a development build.
class ExtendedButtonRVTest : public ::testing::Test
{
protected:
    ExtendedButtonRVTest() : m_WasDevelopmentBuild(Application::IsDevelopmentBuild())
    {
        Application::SetDevelopmentBuild(true);
        SetVideoLoaded(true);
        ButtonTestScene::Activate(m_Button);
    }
    ~ExtendedButtonRVTest() override { Application::SetDevelopmentBuild(m_WasDevelopmentBuild); }

    void SetVideoLoaded(bool i_Loaded) { m_Scene.Config().AdsMediation.m_UseDummyAdsOnDevice = i_Loaded; }
    // Loaded state changes reach buttons through the facade's poll, at most two seconds late.
    void SetVideoLoadedAndPoll(bool i_Loaded)
    {
        SetVideoLoaded(i_Loaded);
        m_Scene.RunFrames(125);
    }
    void SetupButton()
    {
        m_Button.Setup([this](eRewardVideoCallResult i_Result) { m_Results.push_back(i_Result); },
                       [this] { m_Log.push_back("success"); }, [this] { m_Log.push_back("fail"); },
                       "RV_Revive");
    }
    void Tap() { m_Button.OnPointerClick(PointerEventData{}); }

    bool m_WasDevelopmentBuild;
    ButtonTestScene m_Scene;
    AdsManager& m_Ads = *AdsManager::Instance();
    ExtendedButton_RV& m_Button = m_Scene.Make<ExtendedButton_RV>("Button");
    std::vector<eRewardVideoCallResult> m_Results;
    std::vector<std::string> m_Log;
};

TEST_F(ExtendedButtonRVTest, AWatchedVideoKeepsTheButtonOffWhenDisableAfterAdShownIsOn)
{
    m_Scene.RunFrames(125); // the facade has seen the video loaded
    SetupButton();
    EXPECT_TRUE(m_Button.Interactable());
    Tap();
    EXPECT_EQ(m_Results, std::vector<eRewardVideoCallResult>{eRewardVideoCallResult::Success});
    EXPECT_EQ(m_Ads.LastRewardVideoPlacement(), "RV_Revive");
    EXPECT_TRUE(m_Button.IsShowingAd());
    EXPECT_FALSE(m_Button.Interactable());

    m_Scene.RunFrames(1);
    EXPECT_EQ(m_Log, std::vector<std::string>{"success"});
    EXPECT_FALSE(m_Button.IsShowingAd());
    EXPECT_FALSE(m_Button.IsTrackingAvailability());
    SetVideoLoadedAndPoll(false);
    SetVideoLoadedAndPoll(true);
    EXPECT_FALSE(m_Button.Interactable());
}

TEST_F(ExtendedButtonRVTest, WithoutDisableAfterAdShownTheButtonWaitsForTheNextAvailabilityChange)
{
    m_Scene.RunFrames(125);
    m_Button.DisableButtonAfterAdShown = false;
    SetupButton();
    Tap();
    m_Scene.RunFrames(1);
    EXPECT_EQ(m_Log, std::vector<std::string>{"success"});
    EXPECT_FALSE(m_Button.Interactable());
    m_Scene.RunFrames(125); // still loaded: no change, no event
    EXPECT_FALSE(m_Button.Interactable());
    SetVideoLoadedAndPoll(false);
    EXPECT_FALSE(m_Button.Interactable());
    SetVideoLoadedAndPoll(true);
    EXPECT_TRUE(m_Button.Interactable());
}

TEST_F(ExtendedButtonRVTest, ARefusedTapReportsTheRefusalAndLeavesTheButtonOff)
{
    SetupButton();
    SetVideoLoaded(false);
    Tap();
    EXPECT_EQ(m_Results,
              std::vector<eRewardVideoCallResult>{eRewardVideoCallResult::RewardVideoIsNotAvailable});
    EXPECT_FALSE(m_Button.IsShowingAd());
    EXPECT_FALSE(m_Button.Interactable());
    m_Scene.RunFrames(5);
    EXPECT_TRUE(m_Log.empty());
}

TEST_F(ExtendedButtonRVTest, TheFadeFormFollowsAvailabilityOnlyOnceTheDelayEnds)
{
    m_Button.Setup(k_Fade, {}, {}, {}, "RV_Revive");
    EXPECT_FALSE(m_Button.IsTrackingAvailability());
    EXPECT_FALSE(m_Button.Interactable());
    m_Scene.RunFrames(35);
    EXPECT_TRUE(m_Button.IsTrackingAvailability());
    EXPECT_TRUE(m_Button.Interactable());

    m_Button.ResetState();
    EXPECT_FALSE(m_Button.IsTrackingAvailability());
    EXPECT_FALSE(m_Button.Interactable());
}

TEST_F(ExtendedButtonRVTest, DisableVisualOnClickOffKeepsTheNormalLookWhileWaiting)
{
    Lumo::Engine::Text& label = m_Scene.Make<Lumo::Engine::Text>("Label", &m_Button);
    m_Button.m_Texts = {&label};
    m_Button.m_TextsOriginalColors = {Lumo::Engine::Color::White()};
    m_Button.DisableVisualOnClick = false;
    SetupButton();
    Tap();
    EXPECT_FALSE(m_Button.Interactable());
    EXPECT_EQ(label.GetColor(), Lumo::Engine::Color::White());
}

TEST(AdsManagerAvailabilityTest, TheEventIsRaisedOnlyWhenThePollSeesAChange)
{
    ButtonTestScene scene;
    const bool wasDevelopmentBuild = Application::IsDevelopmentBuild();
    Application::SetDevelopmentBuild(true);
    AdsManager::Instance();
    std::vector<bool> heard;
    AdsManagerBase::OnRewardVideoAvailabilityChange.Add(&heard, [&](bool i_Available)
                                                        { heard.push_back(i_Available); });
    scene.Config().AdsMediation.m_UseDummyAdsOnDevice = true;
    scene.RunFrames(60);
    EXPECT_TRUE(heard.empty()); // the first poll comes after two seconds
    scene.RunFrames(65);
    scene.Config().AdsMediation.m_UseDummyAdsOnDevice = false;
    scene.RunFrames(30);
    scene.Config().AdsMediation.m_UseDummyAdsOnDevice = true; // changed and back between two polls
    scene.RunFrames(125);
    AdsManagerBase::OnRewardVideoAvailabilityChange.RemoveAll(&heard);
    Application::SetDevelopmentBuild(wasDevelopmentBuild);
    EXPECT_EQ(heard, std::vector<bool>{true});
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
