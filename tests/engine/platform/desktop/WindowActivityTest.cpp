/*
 * Drives WindowActivity with hand-made SDL events and checks pausing, input, quitting, resizing
 * and frame times together. Handle turns events that leave the window into a pause, which releases
 * held input and tells the listeners, and resumes once no cause is left. SetSurface sets both the
 * pointer scale and the process-wide Screen, which the fixture restores afterwards. BeginFrame
 * yields the frame time that a caller passes on to Engine::Frame.
 */
#include "engine/platform/desktop/WindowActivity.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/render/Screen.h"
#include "tests/engine/platform/desktop/SdlEvents.h"

#include <chrono>
#include <gtest/gtest.h>
#include <vector>

namespace Lumo::Engine::Tests
{
namespace
{

using namespace std::chrono_literals;
using Clock = FrameClock::Clock;

constexpr float Nominal = 1.0f / 60.0f;

class WindowActivityTest : public ::testing::Test
{
protected:
    WindowActivityTest()
    {
        // Window and drawable are the same size here, so the pointer scale is 1 until a test sets
        // another surface.
        m_Activity.SetSurface({540, 960}, {540, 960}, 0.0f);
        m_Activity.PausedListeners.Add(this,
                                       [this](const bool i_Paused) { m_Announced.push_back(i_Paused); });
    }
    ~WindowActivityTest() override
    {
        Screen::SetSize(m_PreviousScreen.x, m_PreviousScreen.y);
        Screen::SetDpi(m_PreviousDpi);
    }

    // The whole batch is handled before the one BeginFrame, so a pause and the releases it causes
    // are visible as soon as Feed returns.
    void Feed(std::initializer_list<SDL_Event> i_Events)
    {
        for (const SDL_Event& event : i_Events)
            m_Activity.Handle(event);
        m_Input.BeginFrame();
    }

    // Read before the constructor body runs, because SetSurface there already overwrites the
    // screen size.
    glm::ivec2 m_PreviousScreen{Screen::Width(), Screen::Height()};
    float m_PreviousDpi = Screen::Dpi();
    InputState m_Input;
    // Constructed from m_Input, so it has to be declared after it.
    WindowActivity m_Activity{m_Input, Nominal};
    std::vector<bool> m_Announced;
};

TEST_F(WindowActivityTest, EveryWayOfLeavingTheWindowPausesAndComingBackResumes)
{
    struct Case
    {
        const char* Name;
        SDL_Event Leave;
        SDL_Event Return;
    };
    const Case cases[] = {
        {"focus", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
        {"minimise", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_RESTORED)},
        {"minimise, maximised back", WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
         WindowEvent(SDL_WINDOWEVENT_MAXIMIZED)},
        {"hide", WindowEvent(SDL_WINDOWEVENT_HIDDEN), WindowEvent(SDL_WINDOWEVENT_SHOWN)},
        {"background", Plain(SDL_APP_WILLENTERBACKGROUND), Plain(SDL_APP_DIDENTERFOREGROUND)},
    };
    for (const Case& c : cases)
    {
        // All cases run on the same activity, so the announcements of the previous case must go.
        // Each case also relies on the one before having ended resumed, with nothing held.
        m_Announced.clear();
        Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), KeyEvent(SDL_KEYDOWN, SDLK_SPACE)});
        ASSERT_TRUE(m_Input.Pointer().IsHeld) << c.Name;

        Feed({c.Leave});
        EXPECT_TRUE(m_Activity.IsPaused()) << c.Name;
        EXPECT_FALSE(m_Input.Pointer().IsHeld) << c.Name << ": the finger stays down while paused";
        EXPECT_TRUE(m_Input.Pointer().WentUp) << c.Name;
        EXPECT_FALSE(m_Input.IsKeyHeld(Key::Space)) << c.Name;

        Feed({c.Return});
        EXPECT_FALSE(m_Activity.IsPaused()) << c.Name;
        EXPECT_EQ(m_Announced, (std::vector<bool>{true, false})) << c.Name;
    }
}

TEST_F(WindowActivityTest, OverlappingCausesPauseOnceAndResumeOnlyWhenAllAreGone)
{
    // Focus and minimising count as separate causes. The second one arrives during a pause and
    // announces nothing, and regaining focus removes just the first.
    Feed({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    Feed({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_TRUE(m_Activity.IsPaused()) << "still minimised";
    EXPECT_EQ(m_Announced, std::vector<bool>{true});
    Feed({WindowEvent(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_FALSE(m_Activity.IsPaused());
    EXPECT_EQ(m_Announced, (std::vector<bool>{true, false}));
    // Gaining focus that was never lost announces nothing.
    Feed({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), WindowEvent(SDL_WINDOWEVENT_SHOWN)});
    EXPECT_EQ(m_Announced.size(), 2u);
}

TEST_F(WindowActivityTest, InputArrivingWhilePausedIsDropped)
{
    // The order inside the batch matters: the press comes after the focus loss. No release is ever
    // fed, so a press that had been kept would still show as held after resuming.
    Feed({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10),
          KeyEvent(SDL_KEYDOWN, SDLK_a)});
    Feed({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_FALSE(m_Input.Pointer().IsHeld);
    EXPECT_FALSE(m_Input.IsKeyHeld(Key::A));
    // After resuming, the same press counts.
    Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10)});
    EXPECT_TRUE(m_Input.Pointer().IsHeld);
}

TEST_F(WindowActivityTest, ClosingTheWindowOrQuittingAsksToQuit)
{
    for (const SDL_Event& event :
         {Plain(SDL_QUIT), WindowEvent(SDL_WINDOWEVENT_CLOSE), Plain(SDL_APP_TERMINATING)})
    {
        // A fresh activity for each event, so that one quit request cannot satisfy the check for
        // the next.
        WindowActivity activity(m_Input, Nominal);
        EXPECT_FALSE(activity.WantsQuit());
        activity.Handle(event);
        EXPECT_TRUE(activity.WantsQuit()) << event.type;
    }
}

TEST_F(WindowActivityTest, ResizesAreReportedOnceAndTheSurfaceBecomesTheScreen)
{
    // The SetSurface call in the fixture's constructor does not count as a change; only window
    // events raise the flag, and taking it clears it.
    EXPECT_FALSE(m_Activity.TakeSurfaceChanged());
    Feed({WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 500)});
    EXPECT_TRUE(m_Activity.TakeSurfaceChanged());
    EXPECT_FALSE(m_Activity.TakeSurfaceChanged());
    Feed({WindowEvent(SDL_WINDOWEVENT_DISPLAY_CHANGED, 1)});
    EXPECT_TRUE(m_Activity.TakeSurfaceChanged()) << "a new monitor may have another dpi";

    // The resize event merely raises the flag. The new window size, drawable size and dpi take
    // effect through this call.
    m_Activity.SetSurface({300, 500}, {600, 1000}, 144.0f);
    EXPECT_EQ(Screen::Width(), 600);
    EXPECT_EQ(Screen::Height(), 1000);
    EXPECT_FLOAT_EQ(Screen::Dpi(), 144.0f);
    // The pointer follows the new scale: window (0, 0) is the drawable's top-left pixel pair.
    Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0)});
    // The scale is again 2, now against the new height: y = 1000 - 0.5 * 2 = 999.
    EXPECT_EQ(m_Input.Pointer().Position, glm::vec2(1.0f, 999.0f));

    // A minimised window's zero size leaves the screen as it was.
    m_Activity.SetSurface({0, 0}, {0, 0}, 144.0f);
    EXPECT_EQ(Screen::Width(), 600);
    EXPECT_EQ(Screen::Height(), 1000);
}

TEST_F(WindowActivityTest, GameTimeContinuesAcrossAPauseWithoutJumping)
{
    Engine engine;
    const Clock::time_point start{};
    // Frames at 20 ms, then ten seconds in the background, then 16 ms frames again.
    engine.Frame(m_Activity.BeginFrame(start));
    engine.Frame(m_Activity.BeginFrame(start + 20ms));
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 0.020f, 1e-6f);
    // Taken after the second frame, so the difference checked below covers exactly the two frames
    // that follow the pause.
    const double beforePause = Time::UnscaledTime();

    Feed({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    Feed({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    // The previous frame was at 20 ms, so without the pause this one would measure 9.98 s.
    engine.Frame(m_Activity.BeginFrame(start + 10s));
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), Nominal)
        << "the first frame after the pause gets a normal time";
    engine.Frame(m_Activity.BeginFrame(start + 10s + 16ms));
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 0.016f, 1e-6f);
    EXPECT_NEAR(Time::UnscaledTime() - beforePause, Nominal + 0.016, 1e-5);
    // The very first frame has nothing to measure from and is nominal as well, so the four frames
    // add up to about 0.0693 s.
    EXPECT_NEAR(Time::GameTime(), Nominal + 0.020 + Nominal + 0.016, 1e-5);
}

} // namespace
} // namespace Lumo::Engine::Tests
