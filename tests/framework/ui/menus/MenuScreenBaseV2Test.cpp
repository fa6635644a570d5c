/*
 * Checks how a screen answers game events and direct Open and Close calls, with its delay, its
 * hide animations and its reset behaviour. Each test builds one screen from JSON, lets it start
 * for a frame, then raises an event or calls the screen and compares three views of the result:
 * the root's own active flag, the manager's opened list and the announcements in Lines. With a
 * delay or a hide animation the change comes later, so those tests step time to just before and
 * just after the moment it is due.
 */
#include "framework/core/GameManagerBase.h"
#include "framework/ui/menus/MenuObject.h"
#include "tests/framework/ui/menus/MenuTestScene.h"

#include <fmt/format.h>

namespace Lumo::Game::UI::Tests
{
namespace
{

using OrvaneSDKSlim::GameManagerV1::GameManagerBase;
using eTypeEvent = MenuScreenBaseV2::eTypeEvent;

// One screen "Screen" with a root and two animated elements (the longer hide ends after 0.8 s);
// the fields of the screen come from the test.
std::string OneScreen(std::string_view i_Fields, std::string_view i_ScreenActive = "true")
{
    // The fields are pasted right behind "m_Root": "#root", so a non-empty i_Fields must begin
    // with a comma. "Short" ends its hide at 0.5 s and "Long" at 0.6 + 0.2 = 0.8 s, so the element
    // with the smaller Time is the one that ends last, and a wait that ignored delays would end
    // too early.
    return fmt::format(R"({{
  "name": "UI",
  "children": [
    {{"name": "Menu Manager", "components": [{{"type": "MenuManager"}}]}},
    {{"name": "Screens", "components": [{{"type": "MenuScreensRefs"}}], "children": [
      {{"name": "Screen", "active": {},
       "components": [{{"type": "WinScreen", "fields": {{"m_Root": "#root"{}}}}}],
       "children": [{{"name": "Root", "id": "root", "active": false, "children": [
         {{"name": "Short", "components": [{{"type": "MenuObject",
           "fields": {{"m_HideAnimation": {{"Type": "Scale", "Time": 0.5}}}}}}]}},
         {{"name": "Long", "components": [{{"type": "MenuObject",
           "fields": {{"m_HideAnimation": {{"Type": "Scale", "Time": 0.2, "Delay": 0.6}}}}}}]}}
       ]}}]}}
    ]}}
  ]
}})",
                       i_ScreenActive, i_Fields);
}

class MenuScreenBaseV2Test : public MenuTestScene
{
protected:
    WinScreen& Make(std::string_view i_Fields, std::string_view i_ScreenActive = "true")
    {
        Build(OneScreen(i_Fields, i_ScreenActive));
        Frames(1); // the screens start
        // Starting may already open the screen and announce it, as with a "Restart" show event;
        // tests count from here.
        Lines.clear();
        return *Manager().GetMenuScreen<WinScreen>();
    }
    // Reads the root's own flag, which can be on while the screen above it is hidden.
    bool RootShown() { return IsActive("Screens/Screen/Root"); }
    bool Opened() { return Manager().IsScreenOpened("WinScreen"); }
};

TEST_F(MenuScreenBaseV2Test, AnEventInBothListsOpensThenClosesSoTheCloseWins)
{
    Make(R"(, "HideOnReset": false, "m_ShowEvents": ["Start"], "m_HideEvents": ["Start"])");
    GameManagerBase::OnLevelStarted.Invoke();
    EXPECT_FALSE(RootShown());
    EXPECT_FALSE(Opened());
    // Both steps are announced, which shows that the screen really opened before it closed.
    EXPECT_EQ(Lines, (std::vector<std::string>{"open Screen", "close Screen"}));
}

TEST_F(MenuScreenBaseV2Test, LevelEndsRaiseGameOverBeforeTheirOutcome)
{
    // Shown on the outcome, hidden on GameOver: only GameOver first leaves it open.
    struct Case
    {
        const char* Outcome;
        // A pointer to the static event, so the table refers to the real listeners and not to a
        // copy.
        GameManagerBase::PreCallbackListener* Event;
    };
    for (const Case& c : {Case{"GameWin", &GameManagerBase::PreLevelCompletedListeners},
                          Case{"GameFail", &GameManagerBase::PreLevelFailedNoContinueListeners}})
    {
        SCOPED_TRACE(c.Outcome);
        DestroyBuilt();
        Make(fmt::format(R"(, "HideOnReset": false, "m_ShowEvents": ["{}"], "m_HideEvents": ["GameOver"])",
                         c.Outcome));
        WinScreen& screen = *Manager().GetMenuScreen<WinScreen>();
        // Opened first so that GameOver finds something to close. In the other order the outcome
        // would meet an open screen and GameOver would then leave it closed.
        screen.Open();
        c.Event->Invoke();
        EXPECT_TRUE(RootShown());
        EXPECT_TRUE(Opened());
        // Without this check the test would also pass if GameOver were not raised at all.
        EXPECT_EQ(screen.LastCloseEvent(), eTypeEvent::GameOver);
    }
}

TEST_F(MenuScreenBaseV2Test, EachGameEventReachesItsScreenEvent)
{
    struct Case
    {
        const char* Event;
        // Lambdas without captures convert to this plain function pointer, so the events in the
        // table need not share a type.
        void (*Raise)();
    };
    for (const Case& c :
         {
             Case{"Start", [] { GameManagerBase::OnLevelStarted.Invoke(); }},
             Case{"GamePreOver", [] { GameManagerBase::OnLevelFailed.Invoke(); }},
             Case{"Continue", [] { GameManagerBase::OnLevelContinue.Invoke(); }},
             Case{"Restart", [] { GameManagerBase::OnGameReset.Invoke(); }},
         })
    {
        SCOPED_TRACE(c.Event);
        DestroyBuilt();
        Make(fmt::format(R"(, "HideOnReset": false, "m_ShowEvents": ["{}"])", c.Event));
        // The "Restart" case has already opened the screen on its start; closing it makes the
        // shown root below the work of the raised event.
        Manager().GetMenuScreen<WinScreen>()->Close();
        c.Raise();
        EXPECT_TRUE(RootShown());
    }
}

TEST_F(MenuScreenBaseV2Test, StartingTakesTheRestartState)
{
    Make(R"(, "m_ShowEvents": ["Restart"])");
    // Nothing was opened or raised here: the frame run by Make was enough.
    EXPECT_TRUE(RootShown());
    EXPECT_TRUE(Opened());
}

TEST_F(MenuScreenBaseV2Test, GameOverWaitsForTheLongestHideWhileRestartHidesAtOnce)
{
    WinScreen& screen = Make(R"(, "HideOnReset": false, "m_IsUseAnimationOpen": true,
        "m_IsUseAnimationClose": true, "m_HideEvents": ["GameOver", "Restart"])");
    screen.Open();
    GameManagerBase::PreLevelFailedNoContinueListeners.Invoke();
    // 0.7 s lies after the end of "Short" and before the 0.8 s of "Long"; the next step goes to
    // 0.85 s.
    Seconds(0.7f);
    EXPECT_TRUE(RootShown()) << "the longer element hides after 0.6 + 0.2 s";
    EXPECT_TRUE(Opened());
    Seconds(0.15f);
    EXPECT_FALSE(RootShown());
    EXPECT_FALSE(Opened());
    EXPECT_FLOAT_EQ(Object("Screens/Screen/Root/Long").GetTransform().LocalScale().x, 0.0f);

    screen.Open(); // the show restores the elements' scale
    // Closing animations are switched on for this screen, yet the root is hidden with no frame run
    // in between.
    GameManagerBase::OnGameReset.Invoke();
    EXPECT_FALSE(RootShown());
    EXPECT_FALSE(Opened());
    EXPECT_FLOAT_EQ(Object("Screens/Screen/Root/Long").GetTransform().LocalScale().x, 1.0f)
        << "no hide animation on a reset";
}

TEST_F(MenuScreenBaseV2Test, WithoutEnabledElementsTheCloseHidesAtOnce)
{
    WinScreen& screen = Make(R"(, "m_IsUseAnimationClose": true, "m_HideEvents": ["GameOver"])");
    screen.Open();
    // Two ways of taking an element out: its component is disabled, or its object is inactive.
    // With neither left to wait for, the close ends inside the event call.
    Object("Screens/Screen/Root/Short").GetComponent<MenuObject>()->SetEnabled(false);
    Object("Screens/Screen/Root/Long").SetActive(false);
    GameManagerBase::PreLevelCompletedListeners.Invoke();
    EXPECT_FALSE(RootShown());
    EXPECT_FALSE(Opened());
}

TEST_F(MenuScreenBaseV2Test, TheOpenDelayRunsOnGameTime)
{
    struct Case
    {
        float Delay;
        float TimeScale;
        // Delay divided by time scale: 0.5 s at half speed takes 1 s. A negative delay counts as
        // none.
        float ShownAfter; // seconds of real time; 0 = in the open call itself
    };
    for (const Case& c :
         {Case{0.0f, 1.0f, 0.0f}, Case{-1.0f, 1.0f, 0.0f}, Case{0.5f, 1.0f, 0.5f}, Case{0.5f, 0.5f, 1.0f}})
    {
        SCOPED_TRACE(fmt::format("delay {} at time scale {}", c.Delay, c.TimeScale));
        DestroyBuilt();
        WinScreen& screen = Make(fmt::format(R"(, "m_DelayToOpen": {})", c.Delay));
        Engine::Time::SetTimeScale(c.TimeScale);
        screen.Open();
        if (c.ShownAfter == 0.0f)
        {
            EXPECT_TRUE(RootShown());
            EXPECT_TRUE(Opened());
            continue;
        }
        // Looks 0.1 s before the moment and then about 0.05 s after it, which leaves room for
        // whole frames.
        Seconds(c.ShownAfter - 0.1f);
        EXPECT_FALSE(RootShown());
        EXPECT_FALSE(Opened()) << "open only once the root is shown";
        Seconds(0.15f);
        EXPECT_TRUE(RootShown());
        EXPECT_TRUE(Opened());
        // The cases that continue above ran at scale 1, so just the timed ones have to set it back
        // for the next build.
        Engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(MenuScreenBaseV2Test, AHiddenScreenSwitchesOnlyItsRootAndFinishesAtOnce)
{
    // The delay and the closing animation are set to show that a hidden screen skips both: no
    // frame runs between the calls and their checks.
    WinScreen& screen = Make(R"(, "m_DelayToOpen": 1, "m_IsUseAnimationClose": true)", "false");
    screen.Open();
    EXPECT_TRUE(RootShown());
    EXPECT_FALSE(IsActive("Screens/Screen"));
    EXPECT_TRUE(Opened());
    screen.Close();
    EXPECT_FALSE(RootShown());
    EXPECT_FALSE(Opened());
    EXPECT_EQ(Lines, (std::vector<std::string>{"open Screen", "close Screen"}));
}

TEST_F(MenuScreenBaseV2Test, TheLastRequestWins)
{
    WinScreen& screen = Make(R"(, "m_DelayToOpen": 0.5, "m_IsUseAnimationClose": true)");
    screen.Open();
    screen.Close(); // before the root was shown
    // Longer than the 0.5 s delay, so a pending open that outlived the close would show the root
    // here.
    Seconds(1.0f);
    EXPECT_FALSE(RootShown());

    screen.Open();
    Seconds(0.6f);
    screen.Close(); // its hide animations run for 0.8 s
    Seconds(0.3f);
    screen.Open();
    // Covers the new 0.5 s delay as well as the 0.5 s the interrupted hide had left, so a hide
    // still running would have closed the screen.
    Seconds(1.0f);
    EXPECT_TRUE(RootShown());
    EXPECT_TRUE(Opened());
    // The dropped first open and the interrupted second close are not announced, which leaves
    // three lines for five calls.
    EXPECT_EQ(Lines, (std::vector<std::string>{"close Screen", "open Screen", "open Screen"}));
}

TEST_F(MenuScreenBaseV2Test, DebugOpenAndCloseSwitchTheRootAlone)
{
    WinScreen& screen = Make("");
    screen.OpenDebug();
    EXPECT_TRUE(RootShown());
    screen.CloseDebug();
    EXPECT_FALSE(RootShown());
    // Neither debug call goes through the announcements a normal open or close makes.
    EXPECT_TRUE(Lines.empty());
}

} // namespace
} // namespace Lumo::Game::UI::Tests
