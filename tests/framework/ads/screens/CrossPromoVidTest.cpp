/*
 * Runs the cross promotion panel through game launches and level events and checks when it
 * appears, what its buttons open, how it slides in and what happens when its clip cannot play.
 * Launch is the entry point: it replays the earlier launches, creates the managers, builds and
 * wires the panel while inactive, then wakes it. From there tests raise the game manager's static
 * level events and read the panel's state, while static listeners record opened addresses and
 * analytics names. Assets, tweens and time scale are process-wide, so the fixture puts them back.
 */
#include "framework/ads/screens/CrossPromoVid.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPhase.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/core/GameManagerBase.h"
#include "framework/core/StorageManager.h"
#include "tests/Eventually.h"
#include "tests/RepositoryAssets.h"
#include "tests/engine/prefs/LogCapture.h"
#include "tests/framework/core/FrameworkTestScene.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace OrvaneSDKSlim::Tests
{
namespace
{

using GameManagerV1::GameManagerBase;

// The panel as its template lays it out (a sliding frame holding the clip, which is a button, a
// play button, a close button and the text), in the given launch of the game, with one promoted
// game whose clip is the shipped promo.
class CrossPromoVidTest : public ::testing::Test
{
protected:
    CrossPromoVidTest()
        : m_Assets(Lumo::Testing::RepositoryAssets()), m_PreviousAssets(Lumo::Engine::AssetDatabase::Main())
    {
        // The previous database was read in the initializer list, before this call replaces it;
        // the destructor hands it back while m_Assets still exists.
        Lumo::Engine::AssetDatabase::SetMain(&m_Assets);
        Lumo::Engine::InstallTweenPhase(m_Scene.Engine());
        Application::OpenURLListeners.Add(this,
                                          [this](const std::string& i_Url) { Opened.push_back(i_Url); });
        AnalyticsManagerBase::GameAnalyticsEventListeners.Add(this, [this](const std::string& i_Name, float)
                                                              { Events.push_back(i_Name); });
    }
    ~CrossPromoVidTest() override
    {
        Application::OpenURLListeners.RemoveAll(this);
        AnalyticsManagerBase::GameAnalyticsEventListeners.RemoveAll(this);
        // Tweens live outside the scene, and a slide still running would hold on to a frame that
        // is destroyed together with m_Scene.
        Lumo::Engine::Tweens().KillAll(false);
        Lumo::Engine::Time::SetTimeScale(1.0f);
        Lumo::Engine::AssetDatabase::SetMain(m_PreviousAssets);
    }

    // Starts launch number i_Launch (1 = the first ever) and lays the panel out in it.
    CrossPromoVid& Launch(int i_Launch, const std::function<void(CrossPromoVid&)>& i_Setup = {})
    {
        // Launch(2) goes round once: the first launch gets its storage manager, then the restart
        // begins the second. The check below confirms that the stored count agrees.
        for (int i = 1; i < i_Launch; ++i)
        {
            // Fetched for its effect alone: the storage manager has to exist in a launch for that
            // launch to be counted.
            StorageManager::Instance();
            m_Scene.Restart();
            // The phase was installed on the engine from before the restart, so it is installed
            // again.
            Lumo::Engine::InstallTweenPhase(m_Scene.Engine());
        }
        EXPECT_EQ(StorageManager::Instance()->GameLaunchCount(), i_Launch);
        // The managers are fetched ahead of the panel, so they already exist when it wakes.
        GameManagerBase::Instance();
        AnalyticsManager::Instance();

        Lumo::Engine::Scene& scene = m_Scene.Scene();
        Lumo::Engine::GameObject& panel = scene.CreateGameObject("CrossPromo");
        // Kept inactive until the references, the promoted game and the test's own setup are in
        // place, because the panel decides on waking whether to show.
        panel.SetActive(false);
        panel.AddComponent<Lumo::Engine::RectTransform>();
        const auto child = [&](Lumo::Engine::GameObject& i_Parent,
                               const char* i_Name) -> Lumo::Engine::GameObject&
        {
            Lumo::Engine::GameObject& object = scene.CreateGameObject(i_Name);
            object.GetTransform().SetParent(&i_Parent.GetTransform());
            object.AddComponent<Lumo::Engine::RectTransform>();
            return object;
        };
        Lumo::Engine::GameObject& frame = child(panel, "Frame");
        // The resting place of the frame; the slide starts from its mirror image at x = -120 and
        // ends here.
        frame.GetComponent<Lumo::Engine::RectTransform>()->SetAnchoredPosition({120.0f, 40.0f});
        Lumo::Engine::GameObject& video = child(frame, "Video");
        video.AddComponent<Lumo::Engine::RawImage>();
        m_Video = &video.AddComponent<Lumo::Engine::VideoPlayer>();
        m_Video->m_TargetImage = video.GetComponent<Lumo::Engine::RawImage>();
        m_VideoButton = &video.AddComponent<Lumo::Engine::Button>();
        Lumo::Engine::GameObject& text = child(frame, "Text");

        CrossPromoVid& promo = panel.AddComponent<CrossPromoVid>();
        promo.m_Parent = frame.GetComponent<Lumo::Engine::RectTransform>();
        promo.m_VideoPlayer = m_Video;
        promo.m_PlayBtn = &child(frame, "Play").AddComponent<Lumo::Engine::Button>();
        promo.m_CloseBtn = &child(frame, "Close").AddComponent<Lumo::Engine::Button>();
        promo.m_Promotext = &text.AddComponent<Lumo::Engine::Text>();
        promo.m_PromoTexts = {"Run. Aim. Win."};
        // The test keeps a share of the configuration, so it can alter the promoted game even
        // after the panel has been wired to it.
        m_Game = std::make_shared<AdConfiguration>();
        m_Game->Android = true;
        m_Game->AndroidAppID = "com.orvane.lumo";
        m_Game->VideoClip = "video/Promo.mp4";
        promo.m_AdConfigs.resize(1);
        promo.m_AdConfigs[0].Bind("config/crosspromo/Lumo.json", m_Game);
        // The default argument is an empty function, and calling an empty std::function throws.
        if (i_Setup)
            i_Setup(promo);
        panel.SetActive(true);
        // The game manager's first level load may slide the panel in; let it settle.
        m_Scene.RunFrames(30);
        return promo;
    }
    bool RunUntil(const std::function<bool()>& i_Condition)
    {
        // Each try advances the scene by one frame, because the clip makes progress only while
        // frames run.
        return Lumo::Testing::Eventually(i_Condition, [this] { m_Scene.RunFrames(1); });
    }
    static void Levels(int i_Count, GameManagerBase::LevelEvent& i_Outcome)
    {
        for (int i = 0; i < i_Count; ++i)
        {
            // The outcome comes before the load, since the load is the moment when the panel
            // compares its counters and decides to show.
            GameManagerBase::OnLevelStarted.Invoke();
            i_Outcome.Invoke();
            GameManagerBase::OnLevelLoaded.Invoke();
        }
    }

    // Declared ahead of m_Scene and therefore destroyed after it, so the scene's objects do not
    // outlive the assets they may use.
    Lumo::Engine::AssetDatabase m_Assets;
    Lumo::Engine::AssetDatabase* m_PreviousAssets;
    FrameworkTestScene m_Scene;
    std::shared_ptr<AdConfiguration> m_Game;
    Lumo::Engine::VideoPlayer* m_Video = nullptr;
    Lumo::Engine::Button* m_VideoButton = nullptr;
    std::vector<std::string> Opened;
    std::vector<std::string> Events;
};

TEST_F(CrossPromoVidTest, NeverShowsOnTheFirstLaunchUnlessAskedTo)
{
    CrossPromoVid& promo = Launch(1);
    EXPECT_FALSE(promo.IsShown());
    // Four of each outcome is one more than the three that bring a closed panel back, so too few
    // levels cannot be why it stays hidden.
    Levels(4, GameManagerBase::OnLevelCompleted);
    Levels(4, GameManagerBase::OnLevelFailedNoContinue);
    EXPECT_FALSE(promo.IsShown()) << "counting starts only once the player closed it";
}

TEST_F(CrossPromoVidTest, ShowsOnTheFirstLaunchWhenSet)
{
    CrossPromoVid& promo = Launch(1, [](CrossPromoVid& i_Promo) { i_Promo.ShowOnFirstLaunch = true; });
    EXPECT_TRUE(promo.IsShown());
}

// From the second launch: at every level load until closed; then after three won or three lost
// levels counted since it was last shown.
TEST_F(CrossPromoVidTest, ComesBackAfterTheCountedLevelsOnceClosed)
{
    CrossPromoVid& promo = Launch(2);
    EXPECT_TRUE(promo.IsShown());
    // A level start hides the panel without counting as a close, which is why the next load shows
    // it again.
    GameManagerBase::OnLevelStarted.Invoke();
    EXPECT_FALSE(promo.IsShown());
    GameManagerBase::OnLevelLoaded.Invoke();
    EXPECT_TRUE(promo.IsShown()) << "not closed yet: every level load";

    promo.m_CloseBtn.Get()->OnClick().Invoke();
    EXPECT_FALSE(promo.IsShown());
    // Two won and two lost make four levels, yet the panel stays away: the outcomes are counted
    // apart and neither has reached three.
    Levels(2, GameManagerBase::OnLevelCompleted);
    Levels(2, GameManagerBase::OnLevelFailedNoContinue);
    EXPECT_FALSE(promo.IsShown());
    Levels(1, GameManagerBase::OnLevelCompleted);
    EXPECT_TRUE(promo.IsShown());
    // Showing clears both counters, including the two lost levels that did not bring the panel
    // back.
    EXPECT_EQ(promo.GameWonCounter(), 0);
    EXPECT_EQ(promo.GameOverCounter(), 0);

    // Shown again, it counts as not closed: every load shows it until the next close.
    GameManagerBase::OnLevelStarted.Invoke();
    GameManagerBase::OnLevelLoaded.Invoke();
    EXPECT_TRUE(promo.IsShown());
    // Closes by the method and not by the button, and then lets three lost levels alone bring the
    // panel back.
    promo.closeWindow();
    Levels(3, GameManagerBase::OnLevelFailedNoContinue);
    EXPECT_TRUE(promo.IsShown());
}

TEST_F(CrossPromoVidTest, PlayAndATapOnTheClipOpenTheStorePageOnce)
{
    CrossPromoVid& promo = Launch(2);
    promo.m_PlayBtn.Get()->OnClick().Invoke();
    m_VideoButton->OnClick().Invoke();
    // Two presses and two pages, one from each button. A listener registered twice would add a
    // third entry.
    EXPECT_EQ(Opened, (std::vector<std::string>{"market://details?id=com.orvane.lumo",
                                                "market://details?id=com.orvane.lumo"}));
    EXPECT_EQ(Events, (std::vector<std::string>{"OpenCrossPromoUrlStore:com.orvane.lumo:None",
                                                "OpenCrossPromoUrlStore:com.orvane.lumo:None"}));

    // Shown again, the buttons do not pile up a second listener.
    promo.closeWindow();
    Levels(3, GameManagerBase::OnLevelCompleted);
    Opened.clear();
    // The panel has now been shown at least twice, so listeners added on each showing would open
    // the page more than once here.
    promo.m_PlayBtn.Get()->OnClick().Invoke();
    EXPECT_EQ(Opened.size(), 1u);

    // A game with no Google Play id has no page to open.
    m_Game->AndroidAppID.clear();
    Opened.clear();
    Events.clear();
    // Called directly, so the empty result comes from the missing id and not from a button without
    // a listener.
    promo.onPlay();
    EXPECT_TRUE(Opened.empty());
    EXPECT_TRUE(Events.empty());
}

TEST_F(CrossPromoVidTest, SlidesInFromTheMirroredSideOnRealTime)
{
    CrossPromoVid& promo = Launch(2);
    promo.closeWindow();
    // Game time stands still from here on, so movement of the frame can only come from real time.
    Lumo::Engine::Time::SetTimeScale(0.0f);
    Levels(3, GameManagerBase::OnLevelCompleted);
    ASSERT_TRUE(promo.IsShown());
    const Lumo::Engine::RectTransform& frame = *promo.m_Parent.Get();
    // The level events ran without a frame in between, so the slide is still at its very start.
    EXPECT_FLOAT_EQ(frame.AnchoredPosition().x, -120.0f);
    // Eight frames catch the slide under way; ten more are enough for it to finish. Only x moves,
    // and y keeps its 40.
    m_Scene.RunFrames(8);
    EXPECT_GT(frame.AnchoredPosition().x, -120.0f);
    EXPECT_LT(frame.AnchoredPosition().x, 120.0f);
    m_Scene.RunFrames(10);
    EXPECT_FLOAT_EQ(frame.AnchoredPosition().x, 120.0f);
    EXPECT_FLOAT_EQ(frame.AnchoredPosition().y, 40.0f);
}

TEST_F(CrossPromoVidTest, PlaysThePromotedGamesClipWhileShown)
{
    CrossPromoVid& promo = Launch(2);
    EXPECT_EQ(promo.CurrentAd(), m_Game.get());
    EXPECT_EQ(promo.m_Promotext.Get()->GetText(), "Run. Aim. Win.");
    // Waiting for a second picture shows that playback advances, where a single one could be just
    // a still of the clip's start.
    ASSERT_TRUE(RunUntil([&] { return m_Video->PicturesShown() >= 2; }));
    EXPECT_TRUE(m_Video->IsPlaying());
    promo.closeWindow();
    EXPECT_FALSE(m_Video->IsPlaying());
}

// Missing, not a video, and outside the assets folder.
class CrossPromoVidBrokenClipTest : public CrossPromoVidTest,
                                    public ::testing::WithParamInterface<const char*>
{
};

TEST_P(CrossPromoVidBrokenClipTest, AClipThatCannotPlayClosesThePanelWithOneLogLine)
{
    Lumo::Engine::Tests::LogCapture log;
    // The setup runs after Launch has filled in the shipped clip and before the panel wakes, so
    // the broken path is the first one the panel sees.
    CrossPromoVid& promo = Launch(2, [&](CrossPromoVid&) { m_Game->VideoClip = GetParam(); });
    ASSERT_TRUE(RunUntil([&] { return !promo.IsShown(); }));
    // One warning per showing: a failure reported again on later frames would raise this count,
    // and the second showing below brings it to exactly two.
    EXPECT_EQ(log.Texts(Lumo::Engine::LogLevel::Warning).size(), 1u);
    // Closed as by the player: it comes back after the counted levels, and closes again.
    Levels(3, GameManagerBase::OnLevelCompleted);
    EXPECT_TRUE(promo.IsShown());
    ASSERT_TRUE(RunUntil([&] { return !promo.IsShown(); }));
    EXPECT_EQ(log.Texts(Lumo::Engine::LogLevel::Warning).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Clips, CrossPromoVidBrokenClipTest,
                         ::testing::Values("video/Missing.mp4", "config/GameConfig.json", "../outside.mp4"));

} // namespace
} // namespace OrvaneSDKSlim::Tests
