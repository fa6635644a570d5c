#pragma once
// Real frame times for a windowed run. The time between two frames is what the frame took,
// except across a pause: the engine is not stepped while the window is in the background, and
// the first frame after it gets a normal frame time instead of the whole absence, so game time
// continues where it stopped rather than jumping.

#include <chrono>
#include <optional>

namespace Lumo::Engine
{

class FrameClock
{
public:
    using Clock = std::chrono::steady_clock;

    // The frame time the first frame, and the first frame after a pause, are given.
    explicit FrameClock(float i_NominalFrameTime);

    // Seconds since the previous frame began; the nominal frame time for the first frame.
    float BeginFrame(Clock::time_point i_Now);
    // The run stops being stepped; the next frame counts as a first one.
    void Pause() { m_PreviousFrame.reset(); }

    float NominalFrameTime() const { return m_NominalFrameTime; }

private:
    float m_NominalFrameTime;
    std::optional<Clock::time_point> m_PreviousFrame;
};

} // namespace Lumo::Engine
