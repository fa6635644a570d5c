/*
 * Drives a DesktopLoop with real SDL events over an off-screen window and records what its
 * callbacks see. Events pushed during one step are picked up before the next, so the tests can
 * script input, focus changes and closing from inside Step. The loop sets the process-wide Screen
 * size, which the fixture puts back afterwards.
 */
#include "engine/platform/desktop/DesktopLoop.h"

#include "engine/input/InputState.h"
#include "engine/platform/desktop/GlWindow.h"
#include "engine/render/Screen.h"
#include "tests/engine/platform/desktop/SdlEvents.h"
#include "engine/platform/desktop/PinLoadedLibraries.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Lumo::Engine::Tests
{
namespace
{

// The loop over an off-screen window, fed with events pushed onto SDL's queue.
class DesktopLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string problem;
        m_Window =
            GlWindow::Create({135, 240, "lumo loop test", GlWindowMode::Offscreen, false, false}, problem);
        if (m_Window == nullptr)
            GTEST_SKIP() << "no off-screen window: " << problem;
        PinLoadedLibraries();
        m_Loop = std::make_unique<DesktopLoop>(*m_Window, m_Input);
        m_Loop->PausedListeners().Add(this, [this](const bool i_Paused) { m_Announced.push_back(i_Paused); });
    }
    // Also runs when SetUp skipped; resetting the empty pointers is then harmless. The loop was
    // built on a reference to the window, so it has to go first.
    void TearDown() override
    {
        m_Loop.reset();
        m_Window.reset();
        Screen::SetSize(m_PreviousScreen.x, m_PreviousScreen.y);
    }

    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on error, so comparing with 1 catches both failures.
    static void Push(SDL_Event i_Event) { ASSERT_EQ(SDL_PushEvent(&i_Event), 1) << SDL_GetError(); }

    // Initialised as the fixture is constructed, before SetUp creates the loop that changes the
    // size.
    glm::ivec2 m_PreviousScreen{Screen::Width(), Screen::Height()};
    InputState m_Input;
    std::unique_ptr<GlWindow> m_Window;
    std::unique_ptr<DesktopLoop> m_Loop;
    std::vector<bool> m_Announced;
};

TEST_F(DesktopLoopTest, StepsDrawsAndPresentsEachFrameUntilTheWindowCloses)
{
    EXPECT_EQ(Screen::Width(), 135) << "the loop gives the screen the window's size";
    EXPECT_EQ(Screen::Height(), 240);

    std::vector<float> steps;
    std::vector<glm::ivec2> draws;
    std::vector<std::int64_t> presented;
    std::vector<bool> heldAtStep;
    DesktopLoopCallbacks callbacks;
    callbacks.Step = [&](const float i_Seconds)
    {
        m_Input.BeginFrame(); // the engine's input phase
        steps.push_back(i_Seconds);
        heldAtStep.push_back(m_Input.Pointer().IsHeld);
        if (steps.size() == 1)
            Push(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
        // The close is queued during the third step, so that frame is still drawn and presented
        // and no fourth step follows: three entries in each list.
        if (steps.size() == 3)
        {
            // Focus goes and comes back between two frames, then the window is closed.
            Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
            Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
            Push(WindowEvent(SDL_WINDOWEVENT_CLOSE));
        }
        return true;
    };
    callbacks.Draw = [&](const glm::ivec2 i_Size) { draws.push_back(i_Size); };
    callbacks.Presented = [&](const std::int64_t i_Frame) { presented.push_back(i_Frame); };

    EXPECT_TRUE(m_Loop->Run(callbacks));
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_FLOAT_EQ(steps[0], 1.0f / 60.0f) << "the first frame gets a normal frame time";
    // The press is pushed inside the first step, after its BeginFrame, so the pointer first reads
    // as held in the second step.
    EXPECT_EQ(heldAtStep, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(draws, std::vector<glm::ivec2>(3, glm::ivec2(135, 240)));
    EXPECT_EQ(presented, (std::vector<std::int64_t>{1, 2, 3}));
    // Both focus events arrive between the same two frames, yet the pause and the resume must each
    // be announced, in that order.
    EXPECT_EQ(m_Announced, (std::vector<bool>{true, false}));
    // The focus loss came after the last step's BeginFrame, so one more is needed before the
    // pointer shows the release.
    m_Input.BeginFrame();
    EXPECT_FALSE(m_Input.Pointer().IsHeld) << "the focus loss lifted the finger";
}

TEST_F(DesktopLoopTest, AFailingStepEndsTheLoopWithoutDrawing)
{
    int draws = 0;
    DesktopLoopCallbacks callbacks;
    callbacks.Step = [](float) { return false; };
    callbacks.Draw = [&draws](glm::ivec2) { ++draws; };
    // Run returns false for a step that fails, where closing the window gave true above.
    EXPECT_FALSE(m_Loop->Run(callbacks));
    EXPECT_EQ(draws, 0);
}

} // namespace
} // namespace Lumo::Engine::Tests
