#pragma once
// What the window's events mean for the frame loop, apart from input: whether the game runs
// (focus lost, minimised or hidden pauses it; the application going to the background on a phone
// too), whether the player asked to quit, and whether the drawable surface changed size. Pausing
// lifts the pointer and every key, so nothing stays held while the game cannot see the release,
// and the pause and the resume are announced so that sound can be muted and the store flushed.
// Input events that arrive while paused are dropped.

#include "engine/core/Event.h"
#include "engine/platform/desktop/FrameClock.h"
#include "engine/platform/desktop/SdlInputTranslator.h"

#include <utility>

union SDL_Event;

namespace Lumo::Engine
{

class WindowActivity
{
public:
    WindowActivity(InputState& io_Input, float i_NominalFrameTime);

    // The window's size in screen coordinates and in drawable pixels; also the screen's size.
    void SetSurface(glm::ivec2 i_WindowSize, glm::ivec2 i_DrawableSize, float i_Dpi);

    void Handle(const SDL_Event& i_Event);

    bool IsPaused() const { return m_FocusLost || m_Minimised || m_Background; }
    bool WantsQuit() const { return m_WantsQuit; }
    // True once after the window reported a new size or moved to another display: the caller reads
    // the sizes and the dpi and calls SetSurface.
    bool TakeSurfaceChanged() { return std::exchange(m_SurfaceChanged, false); }

    // The real seconds of the frame that begins now (see FrameClock). Only while not paused.
    float BeginFrame(FrameClock::Clock::time_point i_Now) { return m_Clock.BeginFrame(i_Now); }

    // Raised with true when the game pauses and with false when it resumes.
    Event<bool> PausedListeners;

private:
    void HandleWindowEvent(const SDL_Event& i_Event);
    void Update(bool i_WasPaused);

    SdlInputTranslator m_Translator;
    FrameClock m_Clock;
    bool m_FocusLost = false;
    bool m_Minimised = false;
    bool m_Background = false;
    bool m_WantsQuit = false;
    bool m_SurfaceChanged = false;
};

} // namespace Lumo::Engine
