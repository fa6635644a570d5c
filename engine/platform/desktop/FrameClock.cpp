#include "engine/platform/desktop/FrameClock.h"

#include <algorithm>
#include <utility>

namespace Lumo::Engine
{

FrameClock::FrameClock(const float i_NominalFrameTime) : m_NominalFrameTime(i_NominalFrameTime) {}

float FrameClock::BeginFrame(const Clock::time_point i_Now)
{
    const std::optional<Clock::time_point> previous = std::exchange(m_PreviousFrame, i_Now);
    if (!previous)
        return m_NominalFrameTime;
    // steady_clock never runs backwards, but two frames inside one clock tick read as zero.
    const std::chrono::duration<float> elapsed = i_Now - *previous;
    return std::max(elapsed.count(), 0.0f);
}

} // namespace Lumo::Engine
