#pragma once
// Caps the frame rate when the swap does not wait for the display (vsync off, refused, or an
// offscreen or composited surface that ignores it): after each frame it says how long to sleep
// so that frames begin on a steady grid of the target period. A frame that ran late moves the
// grid instead of being made up by shorter frames later, so a hitch never causes a burst.

#include <chrono>
#include <optional>

namespace Lumo::Engine
{

class FramePacer
{
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(double i_TargetFramesPerSecond);

    // How long to wait, at i_Now (after presenting), before the next frame begins.
    Clock::duration WaitAfterFrame(Clock::time_point i_Now);
    // Forgets the grid (after a pause): the next frame begins a new one.
    void Reset() { m_NextFrame.reset(); }

    Clock::duration Period() const { return m_Period; }

private:
    Clock::duration m_Period;
    std::optional<Clock::time_point> m_NextFrame;
};

} // namespace Lumo::Engine
