#pragma once
// Where one frame's time went: the steady-clock reading at every boundary between the frame loop's
// sections, written by the Engine while profiling is on. Keeping the readings (not only their
// differences) lets a caller place any moment of the frame in the section that contains it.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace Lumo::Engine
{

// The frame loop's sections in the order they run.
enum class FrameSection
{
    Input,
    Physics, // every physics step: physics-step calls, the physics world, physics-step routines
    PointerEvents,
    Starts,
    Updates,
    Routines,
    Tweens,
    Animation,
    LateUpdates,
    Render,
    EndOfFrame, // end-of-frame routines and deferred destruction
    Count
};

struct FrameProfile
{
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t SectionCount = static_cast<std::size_t>(FrameSection::Count);

    // Boundaries[i] is where section i begins, Boundaries[i + 1] where it ends; the first is the
    // frame's start (before the clocks are advanced), the last its end.
    std::array<Clock::time_point, SectionCount + 1> Boundaries{};
    std::uint32_t PhysicsSteps = 0;

    Clock::time_point Begin(const FrameSection i_Section) const
    {
        return Boundaries[static_cast<std::size_t>(i_Section)];
    }
    Clock::time_point End(const FrameSection i_Section) const
    {
        return Boundaries[static_cast<std::size_t>(i_Section) + 1];
    }
    Clock::duration Duration(const FrameSection i_Section) const { return End(i_Section) - Begin(i_Section); }
    Clock::duration FrameDuration() const { return Boundaries.back() - Boundaries.front(); }
};

} // namespace Lumo::Engine
