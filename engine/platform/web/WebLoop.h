#pragma once
// The frame loop of the browser build. The browser drives it: each animation frame it reads SDL's
// events into input and window activity, runs one engine frame with the real frame time and draws
// it; the page shows the drawing once the frame returns, and the browser paces the frames to the
// display (the desktop's sleeping pacer has no place here). A hidden page (another tab, the phone
// locked) or one that lost focus pauses the game: it is neither stepped nor drawn, and the pause
// is announced so that sound is muted and the store flushed. The web entry point owns the loop.

#include "engine/core/Event.h"
#include "engine/platform/desktop/WindowActivity.h"

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>

namespace Lumo::Engine
{

class WebCanvas;
class InputState;

struct WebLoopCallbacks
{
    // Runs one frame of the game that took this many real seconds; false stops the loop.
    std::function<bool(float)> Step;
    // Draws the frame into the canvas, of this size in pixels.
    std::function<void(glm::ivec2)> Draw;
    // After each drawn frame, with its number counted from 1 (may be empty).
    std::function<void(std::int64_t)> Presented;
    // Once, when a step answered false (may be empty).
    std::function<void()> Stopped;
};

class WebLoop
{
public:
    // The frame time given to the first frame and the first after a pause.
    static constexpr float NominalFrameTime = 1.0f / 60.0f;

    WebLoop(WebCanvas& io_Canvas, InputState& io_Input);
    ~WebLoop();
    WebLoop(const WebLoop&) = delete;
    WebLoop& operator=(const WebLoop&) = delete;

    // Raised with true when the game pauses (page hidden, focus lost) and false when it resumes.
    Event<bool>& PausedListeners() { return m_Activity.PausedListeners; }

    // Hands the frames to the browser and returns at once; the loop and the callbacks must live
    // for as long as the page runs the game.
    void Start(WebLoopCallbacks i_Callbacks);

private:
    static void RunFrame(void* io_Loop);
    void Frame();
    void ReadSurface();

    WebCanvas& m_Canvas;
    WindowActivity m_Activity;
    WebLoopCallbacks m_Callbacks;
    std::int64_t m_Presented = 0;
    bool m_Running = false;
};

} // namespace Lumo::Engine
