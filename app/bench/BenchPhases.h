#pragma once
// The rows of `lumo bench`: the frame loop's sections gathered into the phases a frame's cost is
// judged by, and the per-frame record of them over a run. Every section lands in exactly one row
// besides the whole frame, so the rows of one frame add up to the frame.

#include "app/bench/BenchStatistics.h"
#include "engine/core/FrameProfile.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace Lumo::App::Sim
{

enum class BenchPhase
{
    Physics,           // the physics steps
    Logic,             // start hooks and the components' per-frame calls
    RoutinesAndTweens, // routines resumed after the per-frame calls, then tweens
    Animation,         // animators, clip events and IK passes
    Late,              // the components' late per-frame calls
    Other,             // input, pointer events, rendering, end-of-frame routines and destruction
    Frame,             // the whole frame
    Count
};

inline constexpr std::size_t BenchPhaseCount = static_cast<std::size_t>(BenchPhase::Count);

// The row's name in the table and its key in JSON.
std::string_view BenchPhaseLabel(BenchPhase i_Phase);
std::string_view BenchPhaseKey(BenchPhase i_Phase);

// Microseconds of every row in one profiled frame.
std::array<double, BenchPhaseCount> BenchPhaseMicroseconds(const Engine::FrameProfile& i_Profile);

class BenchFrameRecorder
{
public:
    void Add(const Engine::FrameProfile& i_Profile);
    std::size_t FrameCount() const { return m_Microseconds.front().size(); }
    Spread SpreadOf(BenchPhase i_Phase) const;

private:
    std::array<std::vector<double>, BenchPhaseCount> m_Microseconds;
};

} // namespace Lumo::App::Sim
