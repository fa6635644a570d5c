/*
 * Runs the game from the browser's animation frames. Each frame passes SDL's events to the window
 * activity, then steps and draws unless the game is paused, until a step answers false.
 */
#include "engine/platform/web/WebLoop.h"

#include "engine/platform/web/WebCanvas.h"

#include <SDL.h>
#include <emscripten/emscripten.h>

namespace Lumo::Engine
{

WebLoop::WebLoop(WebCanvas& io_Canvas, InputState& io_Input)
    : m_Canvas(io_Canvas), m_Activity(io_Input, NominalFrameTime)
{
    ReadSurface();
}

WebLoop::~WebLoop()
{
    if (m_Running)
        emscripten_cancel_main_loop();
}

void WebLoop::ReadSurface()
{
    m_Activity.SetSurface(m_Canvas.WindowSize(), m_Canvas.DrawableSize(), m_Canvas.Dpi());
}

void WebLoop::Start(WebLoopCallbacks i_Callbacks)
{
    // Stored before the loop is registered, since a frame finds the callbacks only through the
    // loop object.
    m_Callbacks = std::move(i_Callbacks);
    m_Running = true;
    m_Canvas.MakeCurrent();
    // 0 frames per second: the browser's animation frames pace the loop. Not simulating an endless
    // loop, so this returns and the caller's frame unwinds normally.
    emscripten_set_main_loop_arg(&WebLoop::RunFrame, this, 0, 0);
}

void WebLoop::RunFrame(void* io_Loop)
{
    static_cast<WebLoop*>(io_Loop)->Frame();
}

void WebLoop::Frame()
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        m_Activity.Handle(event);
    // Handled before the pause check, so a resize is taken over even while paused.
    if (m_Activity.TakeSurfaceChanged())
        ReadSurface();
    if (m_Activity.IsPaused())
        return;
    if (!m_Callbacks.Step(m_Activity.BeginFrame(FrameClock::Clock::now())))
    {
        // Cleared so that the destructor does not cancel the main loop a second time.
        m_Running = false;
        emscripten_cancel_main_loop();
        if (m_Callbacks.Stopped)
            m_Callbacks.Stopped();
        return;
    }
    m_Callbacks.Draw(m_Canvas.DrawableSize());
    if (m_Callbacks.Presented)
        m_Callbacks.Presented(++m_Presented);
}

} // namespace Lumo::Engine
