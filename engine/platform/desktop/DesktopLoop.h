#pragma once
// The frame loop of a windowed run: SDL's events into input and window activity, one engine frame
// with the real frame time, drawing, presenting, and a frame cap. While the window is paused (see
// WindowActivity) the game is neither stepped nor drawn and the loop sleeps on the event queue.
// The application supplies what a frame does, so this layer knows nothing of the game.

#include "engine/core/Event.h"
#include "engine/platform/desktop/FramePacer.h"
#include "engine/platform/desktop/WindowActivity.h"

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>

namespace Lumo::Engine
{

class GlWindow;
class InputState;

struct DesktopLoopCallbacks
{
    // Runs one frame of the game that took this many real seconds; false stops the loop.
    std::function<bool(float)> Step;
    // Draws the frame into the window's framebuffer, of this size in pixels.
    std::function<void(glm::ivec2)> Draw;
    // After each presented frame, with its number counted from 1 (may be empty).
    std::function<void(std::int64_t)> Presented;
};

class DesktopLoop
{
public:
    static constexpr double DefaultFramesPerSecond = 60.0;

    DesktopLoop(GlWindow& io_Window, InputState& io_Input, double i_FramesPerSecond = DefaultFramesPerSecond);

    // Raised with true when the game pauses (focus lost, minimised) and false when it resumes.
    Event<bool>& PausedListeners() { return m_Activity.PausedListeners; }

    // Runs until the window is closed (true) or a step answers false (false).
    bool Run(const DesktopLoopCallbacks& i_Callbacks);

private:
    void ReadSurface();
    void PumpEvents();

    GlWindow& m_Window;
    WindowActivity m_Activity;
    FramePacer m_Pacer;
};

} // namespace Lumo::Engine
