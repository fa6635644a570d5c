/*
 * Checks how tall a banner is for a given screen and how the background panel and the height
 * manager turn that into canvas units. The size table is tested alone first; the fixture then sets
 * up a screen with two canvases of different scale, so pixel and canvas heights cannot be
 * confused. Banner events arrive either by direct calls or through the ads facade's static events,
 * and a listener counts the panel's state updates. Screen size, dpi and the listener list are
 * shared by the whole process, so the fixture restores them at its end.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/AdsManagerBase.h"
#include "framework/ads/screens/AdsBannerBgPanel.h"
#include "framework/ads/screens/BannerHelpManager.h"
#include "framework/ads/screens/BannerSize.h"
#include "tests/framework/core/FrameworkTestScene.h"

#include <gtest/gtest.h>

namespace OrvaneSDKSlim::Tests
{
namespace
{

TEST(BannerSizeTest, FollowsTheScreenHeightInDensityIndependentUnits)
{
    struct Case
    {
        int HeightPixels;
        float Dpi;
        int Units;
        int Pixels;
    };
    // Units are pixels divided by dpi / 160. Above 400 units the banner steps from 32 to 50 and
    // above 720 from 50 to 90; each limit belongs to the lower step, which is why it is paired
    // with its neighbour one unit higher. The 1920 pixel row is 1920 / 2.625 = 731.4 units, so it
    // gets 90.
    const Case cases[] = {
        {1280, 320.0f, 50, 100},                          // 640 units tall
        {720, 160.0f, 50, 50},                            // exactly 720 units
        {721, 160.0f, 90, 90},   {400, 160.0f, 32, 32},   // exactly 400 units
        {401, 160.0f, 50, 50},   {2340, 480.0f, 90, 270}, // 780 units at density 3
        {1920, 420.0f, 90, 236},                          // density 2.625: 236.25 pixels
        {960, 0.0f, 90, 90},                              // no dpi known: the baseline density
    };
    for (const Case& test : cases)
    {
        // Names the row in a failure message, since the checks of all rows share the same two
        // lines.
        SCOPED_TRACE(testing::Message() << test.HeightPixels << " px at " << test.Dpi << " dpi");
        EXPECT_EQ(BannerSize::HeightUnits(test.HeightPixels, test.Dpi), test.Units);
        EXPECT_EQ(BannerSize::HeightPixels(test.HeightPixels, test.Dpi), test.Pixels);
    }
}

// A portrait phone of 720 x 1280 at 320 dpi with an ads canvas in pixels and a main canvas
// scaled to a 1080 x 1920 design: the banner panel and the height manager side by side.
class BannerTest : public ::testing::Test
{
protected:
    BannerTest()
    {
        // 1280 pixels at 320 dpi are 640 units, which gives a 50-unit banner, or 100 pixels at
        // density 2. The tests below start from that number.
        Lumo::Engine::Screen::SetSize(720, 1280);
        Lumo::Engine::Screen::SetDpi(320.0f);

        Lumo::Engine::GameObject& main = m_Scene.Scene().CreateGameObject("MainCanvas");
        main.AddComponent<Lumo::Engine::RectTransform>();
        // 720 / 1080 and 1280 / 1920 are both 2/3, so the canvas scale is the same whether width
        // or height decides it.
        main.AddComponent<Lumo::Engine::CanvasScaler>().SetScaleMode(
            Lumo::Engine::CanvasScaleMode::ScaleWithScreenSize);
        m_MainCanvas = &main.AddComponent<Lumo::Engine::Canvas>();

        // Wired before it wakes, as a template's references are.
        Lumo::Engine::GameObject& ads = m_Scene.Scene().CreateGameObject("AdsCanvas");
        ads.SetActive(false);
        ads.AddComponent<Lumo::Engine::RectTransform>();
        m_AdsCanvas = &ads.AddComponent<Lumo::Engine::Canvas>();
        Lumo::Engine::GameObject& strip = m_Scene.Scene().CreateGameObject("BannerBg");
        strip.GetTransform().SetParent(&ads.GetTransform());
        m_Strip = &strip.AddComponent<Lumo::Engine::RectTransform>();
        // Stretched along the bottom edge with the pivot at the bottom: the size delta's y is the
        // strip's height, growing upward, and an x of 0 keeps it as wide as the canvas.
        m_Strip->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        m_Strip->SetPivot({0.5f, 0.0f});
        // A height of 10 matches no banner size, so a strip that was never fitted can be told
        // apart.
        m_Strip->SetSizeDelta({0.0f, 10.0f});
        m_Image = &strip.AddComponent<Lumo::Engine::Image>();

        m_Panel = &ads.AddComponent<AdsBannerBgPanel>();
        m_Panel->BannerBgPanelImage = m_Image;
        m_Panel->m_RectTransform = m_Strip;
        m_Panel->m_AdsCanvas = m_AdsCanvas;
        ads.SetActive(true);
        ApplyScreen();
        AdsBannerBgPanel::StateUpdatedListeners.Add(this, [this](AdsBannerBgPanel&) { ++Updates; });
    }
    ~BannerTest() override
    {
        // The listener captures this fixture and sits in a static list, so it has to go before the
        // fixture does.
        AdsBannerBgPanel::StateUpdatedListeners.RemoveAll(this);
        Lumo::Engine::Screen::SetSize(Lumo::Engine::Screen::DefaultWidth,
                                      Lumo::Engine::Screen::DefaultHeight);
        Lumo::Engine::Screen::SetDpi(0.0f);
    }

    // What the canvas pass does every frame.
    void ApplyScreen()
    {
        // Tests call this after changing the screen when the canvases are to take up the new size.
        m_MainCanvas->ApplyScreen(Lumo::Engine::Screen::Size());
        m_AdsCanvas->ApplyScreen(Lumo::Engine::Screen::Size());
    }

    FrameworkTestScene m_Scene;
    Lumo::Engine::Canvas* m_MainCanvas = nullptr;
    Lumo::Engine::Canvas* m_AdsCanvas = nullptr;
    Lumo::Engine::RectTransform* m_Strip = nullptr;
    Lumo::Engine::Image* m_Image = nullptr;
    AdsBannerBgPanel* m_Panel = nullptr;
    int Updates = 0;
};

TEST_F(BannerTest, ThePanelAppearsWithTheBannerHeightAndGoesWithTheBanner)
{
    m_Scene.RunFrames(1);
    EXPECT_FALSE(m_Image->IsEnabled());
    EXPECT_EQ(m_Panel->GetHeight(), 0.0f);

    m_Panel->OnBannerShown("None");
    EXPECT_TRUE(m_Image->IsEnabled());
    EXPECT_FLOAT_EQ(m_Strip->Size().y, 100.0f);
    EXPECT_FLOAT_EQ(m_Strip->Size().x, 720.0f);
    // The main canvas is 1920 units tall over the ads canvas's 1280 pixels.
    EXPECT_FLOAT_EQ(m_Panel->GetHeight(), 150.0f);
    EXPECT_EQ(Updates, 1);

    m_Panel->OnBannerHidden("None");
    EXPECT_FALSE(m_Image->IsEnabled());
    EXPECT_EQ(m_Panel->GetHeight(), 0.0f);
    EXPECT_EQ(Updates, 2);
}

TEST_F(BannerTest, ARotationRefitsTheShownPanelInTheNextFrame)
{
    m_Scene.RunFrames(1);
    m_Panel->OnBannerShown("None");
    Lumo::Engine::Screen::SetSize(1280, 720); // landscape: 360 units tall, a 32-unit banner
    ApplyScreen();
    // The new screen size alone does not touch the strip; the panel refits it in its next frame,
    // to 32 units * 2 = 64 pixels.
    EXPECT_FLOAT_EQ(m_Strip->Size().y, 100.0f);
    m_Scene.RunFrames(1);
    EXPECT_FLOAT_EQ(m_Strip->Size().y, 64.0f);
    // One update for the banner appearing and one for the refit.
    EXPECT_EQ(Updates, 2);

    // Hidden, a rotation changes nothing until the banner shows again.
    m_Panel->OnBannerHidden("None");
    Lumo::Engine::Screen::SetSize(720, 1280);
    m_Scene.RunFrames(1);
    EXPECT_FLOAT_EQ(m_Strip->Size().y, 64.0f);
    EXPECT_FALSE(m_Image->IsEnabled());
    // The third update is the hiding itself; the rotation that followed added none.
    EXPECT_EQ(Updates, 3);
}

TEST_F(BannerTest, MissingReferencesMakeTheHeightZeroAndSkipTheUpdates)
{
    m_Scene.RunFrames(1);
    // Cleared after the first frame, so the banner event is what meets the null references, not
    // the panel's start.
    m_Panel->m_RectTransform = nullptr;
    m_Panel->BannerBgPanelImage = nullptr;
    m_Panel->OnBannerShown("None");
    EXPECT_EQ(m_Panel->GetHeight(), 0.0f);
    // Still the height from the fixture: without its reference the panel had nothing to resize.
    EXPECT_FLOAT_EQ(m_Strip->Size().y, 10.0f);
    m_Panel->m_RectTransform = m_Strip;
    // With the strip wired again, a null canvas argument and then an inactive panel are each
    // enough to give zero.
    EXPECT_EQ(m_Panel->GetHeight(nullptr), 0.0f);
    m_Panel->GetGameObject().SetActive(false);
    EXPECT_EQ(m_Panel->GetHeight(), 0.0f);
}

TEST_F(BannerTest, TheHelpManagerAnswersTheBannerInCanvasUnitsOnlyWhileOneIsShown)
{
    m_Scene.RunFrames(1);
    BannerHelpManager& manager = *BannerHelpManager::Instance();
    const Lumo::Engine::RectTransform& canvasRect = *m_MainCanvas->Rect();
    EXPECT_EQ(manager.GetBannerSize(canvasRect), 0.0f);
    manager.OnBannerShown();
    // 100 pixels over the main canvas's scale of 1280 / 1920.
    EXPECT_FLOAT_EQ(manager.GetBannerSize(canvasRect), 150.0f);
    manager.OnBannerHidden();
    EXPECT_EQ(manager.GetBannerSize(canvasRect), 0.0f);
}

// The facade's banner events reach both while they are enabled, and neither once disabled.
TEST_F(BannerTest, BothFollowTheAdsFacadesBannerEvents)
{
    m_Scene.RunFrames(1);
    BannerHelpManager& manager = *BannerHelpManager::Instance();
    // A frame passes between fetching the manager and raising the events, so a manager that has
    // just been created gets to start first.
    m_Scene.RunFrames(1);
    AdsManagerBase::OnBannerShown.Invoke();
    EXPECT_TRUE(manager.IsHaveBanner());
    EXPECT_TRUE(m_Panel->IsBannerShown());
    EXPECT_FLOAT_EQ(m_Strip->Size().y, 100.0f);
    AdsManagerBase::OnBannerHidden.Invoke();
    EXPECT_FALSE(manager.IsHaveBanner());
    EXPECT_FALSE(m_Panel->IsBannerShown());

    // Both were left without a banner by the hide event, so a shown event that still reached
    // either of them would turn its flag true.
    manager.SetEnabled(false);
    m_Panel->SetEnabled(false);
    AdsManagerBase::OnBannerShown.Invoke();
    EXPECT_FALSE(manager.IsHaveBanner());
    EXPECT_FALSE(m_Panel->IsBannerShown());
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
