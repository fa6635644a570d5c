/*
 * Keeps the window's state as flags and derives the paused state from them. Handle notes whether
 * the game was paused, lets the event change a flag, and then has Update act only if the answer
 * changed. Events it does not recognise go to the input translator, but only while running. Quit
 * and surface changes are merely recorded for the frame loop to collect.
 */
#include "engine/platform/desktop/WindowActivity.h"

#include "engine/render/Screen.h"

#include <SDL_events.h>

namespace Lumo::Engine
{

WindowActivity::WindowActivity(InputState& io_Input, const float i_NominalFrameTime)
    : m_Translator(io_Input), m_Clock(i_NominalFrameTime)
{
}

void WindowActivity::SetSurface(const glm::ivec2 i_WindowSize, const glm::ivec2 i_DrawableSize,
                                const float i_Dpi)
{
    // The translator gets even a zero size, since it raises each side to at least one itself.
    m_Translator.SetSurface(i_WindowSize, i_DrawableSize);
    // A minimised window can report a zero size; the screen keeps its last real one then.
    if (i_DrawableSize.x > 0 && i_DrawableSize.y > 0)
        Screen::SetSize(i_DrawableSize.x, i_DrawableSize.y);
    Screen::SetDpi(i_Dpi);
}

void WindowActivity::Handle(const SDL_Event& i_Event)
{
    // Must be read before the switch changes a flag, or Update could not see the transition.
    const bool wasPaused = IsPaused();
    switch (i_Event.type)
    {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        m_WantsQuit = true;
        return;
    case SDL_APP_WILLENTERBACKGROUND:
        m_Background = true;
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        m_Background = false;
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(i_Event);
        break;
    default:
        if (!wasPaused)
            m_Translator.Translate(i_Event);
        return;
    }
    Update(wasPaused);
}

// Focus and visibility are separate flags because their events arrive independently: a window that
// lost focus and was minimised stays paused after being restored, until focus returns too.
void WindowActivity::HandleWindowEvent(const SDL_Event& i_Event)
{
    switch (i_Event.window.event)
    {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        m_FocusLost = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        m_FocusLost = false;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        m_Minimised = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        m_Minimised = false;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: // another monitor may have another density
        m_SurfaceChanged = true;
        break;
    case SDL_WINDOWEVENT_CLOSE:
        m_WantsQuit = true;
        break;
    default:
        break;
    }
}

// Losing focus and then being minimised calls this twice, but the second time both values are
// true, so listeners hear of one pause only.
void WindowActivity::Update(const bool i_WasPaused)
{
    const bool paused = IsPaused();
    if (paused == i_WasPaused)
        return;
    if (paused)
    {
        // Keys are lifted and the clock is paused before the listeners run, so they find input and
        // time already stopped.
        m_Translator.ReleaseAll();
        m_Clock.Pause();
    }
    PausedListeners.Invoke(paused);
}

} // namespace Lumo::Engine
