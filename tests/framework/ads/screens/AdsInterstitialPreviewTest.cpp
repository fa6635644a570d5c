/*
 * Drives the countdown panel that precedes an interstitial and checks when it asks for the ad,
 * when it closes and what its label reads. The fixture builds the panel's hierarchy by hand, and
 * each recorded callback carries the frame it ran in, so one list comparison proves both order and
 * timing. Frames meant to count go through the fixture's own RunFrames, which keeps the counter
 * that Record reads. The expected numbers rest on 60 frames a second and on the component's
 * untouched step settings, except where a test sets StepCount.
 */
#include "framework/ads/screens/AdsInterstitialPreview.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/framework/core/FrameworkTestScene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace OrvaneSDKSlim::Tests
{
namespace
{

// A preview panel as its template lays it out: the component on the outer object, the panel
// "Root" below it and the label "Count" inside the panel, wired by SetRefs.
class AdsInterstitialPreviewTest : public ::testing::Test
{
protected:
    AdsInterstitialPreviewTest()
    {
        Lumo::Engine::GameObject& outer = m_Scene.Scene().CreateGameObject("Preview");
        outer.AddComponent<Lumo::Engine::RectTransform>();
        Lumo::Engine::GameObject& root = m_Scene.Scene().CreateGameObject("Root");
        root.GetTransform().SetParent(&outer.GetTransform());
        // Frame stands between the panel and the label, so Count is a grandchild of Root and a
        // search through direct children alone would miss it.
        Lumo::Engine::GameObject& frame = m_Scene.Scene().CreateGameObject("Frame");
        frame.GetTransform().SetParent(&root.GetTransform());
        Lumo::Engine::GameObject& count = m_Scene.Scene().CreateGameObject("Count");
        count.GetTransform().SetParent(&frame.GetTransform());
        count.AddComponent<Lumo::Engine::RectTransform>();
        count.AddComponent<Lumo::Engine::Text>();
        // Root is already inactive when SetRefs runs, so the lookup has to find inactive objects
        // as well.
        root.SetActive(false);
        m_Preview = &outer.AddComponent<AdsInterstitialPreview>();
        m_Preview->SetRefs();
    }
    // The time scale is static and outlives the scene; without this reset the slow motion of one
    // test would leak into the next.
    ~AdsInterstitialPreviewTest() override { Lumo::Engine::Time::SetTimeScale(1.0f); }

    AdsInterstitialPreview::Callback Record(std::string i_Name)
    {
        // The name is copied because the callback outlives this call, while m_Frames is read when
        // the callback runs, not when it is made.
        return [this, i_Name] { Calls.push_back(i_Name + " at frame " + std::to_string(m_Frames)); };
    }
    void RunFrames(int i_Count)
    {
        for (int i = 0; i < i_Count; ++i)
        {
            // Counted before the frame runs, so a callback fired inside the first frame reports 1
            // and one fired inside Show reports 0.
            ++m_Frames;
            m_Scene.RunFrames(1);
        }
    }
    std::string Label() const { return m_Preview->CountText.Get()->GetText(); }

    FrameworkTestScene m_Scene;
    AdsInterstitialPreview* m_Preview = nullptr;
    std::vector<std::string> Calls;
    int m_Frames = 0;
};

TEST_F(AdsInterstitialPreviewTest, SetRefsFindsThePanelAndTheNestedLabel)
{
    ASSERT_NE(m_Preview->Root.Get(), nullptr);
    EXPECT_EQ(m_Preview->Root.Get()->Name(), "Root");
    ASSERT_NE(m_Preview->CountText.Get(), nullptr);
    EXPECT_EQ(m_Preview->CountText.Get()->GetGameObject().Name(), "Count");
}

// 3, 2, 1, 0 for 0.5 s each at 60 frames a second: the ad after "1" (frame 90), the close 30
// frames later, and slow motion does not stretch the count.
TEST_F(AdsInterstitialPreviewTest, CountsDownOnRealTimeRequestingTheAdAfterOneAndClosingAfterZero)
{
    // Run on the scene directly, so m_Frames stays 0 and the expected frames count from Show.
    m_Scene.RunFrames(1);
    Lumo::Engine::Time::SetTimeScale(0.1f);
    m_Preview->Show(Record("show ad"), Record("close"));
    EXPECT_TRUE(m_Preview->IsShown());
    EXPECT_EQ(Label(), "3");

    std::vector<std::string> labels;
    // The bound leaves ten frames beyond the 120 needed, so a panel that fails to close ends in a
    // failed check and not in an endless loop.
    for (int i = 0; i < 130 && m_Preview->IsShown(); ++i)
    {
        RunFrames(1);
        if (labels.empty() || labels.back() != Label())
            labels.push_back(Label());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"3", "2", "1", "0"}));
    // On scaled time the factor 0.1 would push the ad out to frame 900, far past the end of the
    // loop.
    EXPECT_EQ(Calls, (std::vector<std::string>{"show ad at frame 90", "close at frame 120"}));
    EXPECT_FALSE(m_Preview->IsShown());
    EXPECT_FALSE(m_Preview->IsCounting());
}

TEST_F(AdsInterstitialPreviewTest, DisabledRunsTheShowCallbackThenTheCloseCallbackAtOnce)
{
    m_Preview->IsEnabled = false;
    m_Preview->Show(Record("show ad"), Record("close"));
    EXPECT_EQ(Calls, (std::vector<std::string>{"show ad at frame 0", "close at frame 0"}));
    EXPECT_FALSE(m_Preview->IsShown());
    EXPECT_FALSE(m_Preview->IsCounting());
}

TEST_F(AdsInterstitialPreviewTest, ZeroStepsShowsZeroAndClosesWithoutRequestingTheAd)
{
    m_Preview->StepCount = 0;
    m_Preview->Show(Record("show ad"), Record("close"));
    EXPECT_EQ(Label(), "0");
    // With no steps the count begins at its final 0, which still stands for one step of 30 frames
    // before the close.
    RunFrames(60);
    EXPECT_EQ(Calls, (std::vector<std::string>{"close at frame 30"}));
    EXPECT_FALSE(m_Preview->IsShown());
}

// A second request during a countdown starts the count again with its own callbacks; the first
// request's ad is never shown, and only the second's close runs.
TEST_F(AdsInterstitialPreviewTest, ASecondShowRestartsTheCountdownWithItsOwnCallbacks)
{
    m_Preview->Show(Record("first ad"), Record("first close"));
    // Frame 40 is ten frames into the second step, hence the label 2.
    RunFrames(40);
    EXPECT_EQ(Label(), "2");
    m_Preview->Show(Record("second ad"), Record("second close"));
    EXPECT_EQ(Label(), "3");
    RunFrames(200);
    // The restart at frame 40 shifts both moments: 40 + 90 = 130 and 40 + 120 = 160. The run also
    // passes frames 90 and 120, where the first request's callbacks would have come.
    EXPECT_EQ(Calls, (std::vector<std::string>{"second ad at frame 130", "second close at frame 160"}));
}

TEST_F(AdsInterstitialPreviewTest, CloseEndsTheCountdownEarlyAndRunsTheCloseCallbackOnce)
{
    m_Preview->Show(Record("show ad"), Record("close"));
    RunFrames(10);
    m_Preview->Close();
    // The second call finds the panel closed and must not repeat the callback; the long run after
    // it passes frame 90, where a surviving countdown would request the ad.
    m_Preview->Close();
    RunFrames(200);
    EXPECT_EQ(Calls, (std::vector<std::string>{"close at frame 10"}));
    EXPECT_FALSE(m_Preview->IsShown());
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
