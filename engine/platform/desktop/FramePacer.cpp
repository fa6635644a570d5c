/*
 * Keeps a single deadline, the next frame's start, and derives each wait from it.
 */
#include "engine/platform/desktop/FramePacer.h"

#include <algorithm>

namespace Lumo::Engine
{

// A target below 1 counts as 1, so zero gives a one-second period rather than a division by zero.
FramePacer::FramePacer(const double i_TargetFramesPerSecond)
    : m_Period(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / std::max(i_TargetFramesPerSecond, 1.0))))
{
}

FramePacer::Clock::duration FramePacer::WaitAfterFrame(const Clock::time_point i_Now)
{
    if (!m_NextFrame || i_Now >= *m_NextFrame)
    {
        // First frame, or late: the grid starts again from now.
        m_NextFrame = i_Now + m_Period;
        return Clock::duration::zero();
    }
    const Clock::duration wait = *m_NextFrame - i_Now;
    *m_NextFrame += m_Period;
    return wait;
}

} // namespace Lumo::Engine
