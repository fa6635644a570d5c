/*
 * Tests a hidden debug panel for ads: six taps in quick succession open it, provided a remote
 * switch is on, and its buttons act on the ads facade. The fixture wires the component by hand,
 * and Tap lets scene time pass before each touch, so the gaps between taps are exact.
 */
#include "framework/ads/AdsDebugButtons.h"

#include "engine/ui/Text.h"
#include "framework/core/Application.h"
#include "tests/framework/ads/AdsTestScene.h"

#include <gtest/gtest.h>

namespace OrvaneSDKSlim::Tests
{
namespace
{

class AdsDebugButtonsTest : public ::testing::Test
{
protected:
    AdsDebugButtonsTest()
    {
        m_Scene.BootAndStart();
        Lumo::Engine::GameObject& object = m_Scene.Scene().CreateGameObject("AdsDebugButtons");
        // The object stays inactive until its panel and label are set, so that the component does
        // not become active with empty fields.
        object.SetActive(false);
        Lumo::Engine::GameObject& panel = m_Scene.Scene().CreateGameObject("Panel");
        m_Label = &m_Scene.Scene().CreateGameObject("Label").AddComponent<Lumo::Engine::Text>();
        // The braces mark where the component writes true or false.
        m_Label->SetText("DUMMY ADS: {}");
        m_Buttons = &object.AddComponent<AdsDebugButtons>();
        m_Buttons->m_Panel = &panel;
        m_Buttons->m_ToggleDummyAdsLabel = m_Label;
        object.SetActive(true);
    }
    // Taps the hidden target i_Taps times, i_Seconds of real time apart.
    void Tap(int i_Taps, double i_Seconds)
    {
        for (int tap = 0; tap < i_Taps; ++tap)
        {
            // Waiting before the tap also spaces the first tap from the last one of the previous
            // call.
            m_Scene.RunSeconds(i_Seconds);
            m_Buttons->HiddenTapDown();
        }
    }

    AdsTestScene m_Scene;
    Lumo::Engine::Text* m_Label = nullptr;
    AdsDebugButtons* m_Buttons = nullptr;
};

TEST_F(AdsDebugButtonsTest, SixQuickTapsOpenThePanelOnlyWhileTheTestSuiteIsEnabled)
{
    EXPECT_FALSE(m_Buttons->IsOpen()) << "hidden when created";
    Tap(6, 0.5);
    EXPECT_FALSE(m_Buttons->IsOpen()) << "the remote switch is off";

    m_Scene.Remote().IsTestSuiteEnabled.SetValue(true);
    // The slow tap throws away these five and counts as 1; four more make 5, still closed, and the
    // next one is the sixth. The longest gap accepted lies between 1.9 and 2.5 s.
    Tap(5, 0.5);
    Tap(1, 2.5); // too slow: the count starts again at this tap
    Tap(4, 1.9);
    EXPECT_FALSE(m_Buttons->IsOpen());
    Tap(1, 1.9);
    EXPECT_TRUE(m_Buttons->IsOpen());
    m_Buttons->CloseDown();
    EXPECT_FALSE(m_Buttons->IsOpen());
    Tap(5, 0.5);
    EXPECT_FALSE(m_Buttons->IsOpen()) << "opening reset the count";
}

TEST_F(AdsDebugButtonsTest, ButtonsDriveTheFacadeAndTheDummyAdsLabel)
{
    const bool wasDevelopmentBuild = Application::IsDevelopmentBuild();
    // Dummy ads are only in use in a development build, so the flag is raised here and put back
    // below.
    Application::SetDevelopmentBuild(true);
    m_Buttons->ToggleDummyAdsDown();
    EXPECT_EQ(m_Label->GetText(), "DUMMY ADS: true");
    m_Buttons->ToggleDummyAdsDown();
    EXPECT_EQ(m_Label->GetText(), "DUMMY ADS: false");
    Application::SetDevelopmentBuild(wasDevelopmentBuild);

    // Without a ready video the request would be turned down before it reached the SDK.
    m_Scene.Sdk().RewardedReady = true;
    m_Buttons->ShowRewardVideoDown();
    EXPECT_EQ(m_Scene.Sdk().CountOf("ShowRewardedAd TestPlacement"), 1u);
    m_Buttons->ShowMediationDebuggerDown();
    EXPECT_EQ(m_Scene.Sdk().CountOf("ShowMediationDebugger"), 1u);
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
