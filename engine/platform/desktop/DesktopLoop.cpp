/*
 * Runs each round in a fixed order: events, quit check, pause check, step, draw, swap, then the
 * pacer's sleep. PumpEvents feeds SDL's events to the window activity, and the answers that gives
 * decide whether the round ends the run, goes back to waiting or produces a frame.
 */
#include "engine/platform/desktop/DesktopLoop.h"

#include "engine/platform/desktop/GlWindow.h"

#include <SDL.h>
#include <thread>

namespace Lumo::Engine
{

namespace
{
// How long a paused loop sleeps on the event queue before looking again.
constexpr int PausedWaitMilliseconds = 100;

float DisplayDpi(SDL_Window* i_Window)
{
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(i_Window);
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0)
        return 0.0f; // the platform cannot tell (offscreen, some X servers)
    return dpi;
}
} // namespace

DesktopLoop::DesktopLoop(GlWindow& io_Window, InputState& io_Input, const double i_FramesPerSecond)
    : m_Window(io_Window), m_Activity(io_Input, static_cast<float>(1.0 / i_FramesPerSecond)),
      m_Pacer(i_FramesPerSecond)
{
    ReadSurface();
}

void DesktopLoop::ReadSurface()
{
    m_Activity.SetSurface(m_Window.WindowSize(), m_Window.DrawableSize(), DisplayDpi(m_Window.Native()));
}

void DesktopLoop::PumpEvents()
{
    SDL_Event event;
    if (m_Activity.IsPaused())
    {
        // Nothing runs until something happens; sleep in the queue rather than spin.
        if (SDL_WaitEventTimeout(&event, PausedWaitMilliseconds) != 0)
            m_Activity.Handle(event);
    }
    while (SDL_PollEvent(&event) != 0)
        m_Activity.Handle(event);
    // Looked at once the queue is drained, so several surface changes in one round cost a single
    // reading of the sizes and the DPI.
    if (m_Activity.TakeSurfaceChanged())
        ReadSurface();
}

bool DesktopLoop::Run(const DesktopLoopCallbacks& i_Callbacks)
{
    std::int64_t presented = 0;
    m_Window.MakeCurrent();
    while (true)
    {
        PumpEvents();
        // Quit is tested before pause, so a paused window can still be closed.
        if (m_Activity.WantsQuit())
            return true;
        if (m_Activity.IsPaused())
        {
            // Drops the frame time planned before the pause, so the first frame afterwards starts
            // a new grid and gets no wait.
            m_Pacer.Reset();
            continue;
        }
        if (!i_Callbacks.Step(m_Activity.BeginFrame(FrameClock::Clock::now())))
            return false;
        i_Callbacks.Draw(m_Window.DrawableSize());
        m_Window.Swap();
        if (i_Callbacks.Presented)
            i_Callbacks.Presented(++presented);
        std::this_thread::sleep_for(m_Pacer.WaitAfterFrame(FramePacer::Clock::now()));
    }
}

} // namespace Lumo::Engine
