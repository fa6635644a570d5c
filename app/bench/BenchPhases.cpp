/*
 * Folds the many timed sections of a profiled frame into the few rows the bench reports, and keeps
 * the rows of a whole run. BenchFrameRecorder converts a profile to microseconds as it is added
 * and works out a spread when asked. The enum value of a row is its index in the name table, the
 * converted array and the record alike.
 */
#include "app/bench/BenchPhases.h"

#include <chrono>

namespace Lumo::App::Sim
{

using Engine::FrameSection;

namespace
{
struct PhaseNames
{
    std::string_view Label;
    std::string_view Key;
};

// The order has to follow BenchPhase, because the lookups index by its value.
constexpr std::array<PhaseNames, BenchPhaseCount> k_Names = {{
    {"physics", "physics"},
    {"logic", "logic"},
    {"routines+tweens", "routinesAndTweens"},
    {"animation+ik", "animation"},
    {"late", "late"},
    {"other", "other"},
    {"frame", "frame"},
}};

// A section without a case of its own counts as Other, so a newly added one still keeps the rows
// summing to the frame.
constexpr BenchPhase RowOf(const FrameSection i_Section)
{
    switch (i_Section)
    {
    case FrameSection::Physics:
        return BenchPhase::Physics;
    case FrameSection::Starts:
    case FrameSection::Updates:
        return BenchPhase::Logic;
    case FrameSection::Routines:
    case FrameSection::Tweens:
        return BenchPhase::RoutinesAndTweens;
    case FrameSection::Animation:
        return BenchPhase::Animation;
    case FrameSection::LateUpdates:
        return BenchPhase::Late;
    default:
        return BenchPhase::Other;
    }
}

double Microseconds(const Engine::FrameProfile::Clock::duration i_Duration)
{
    return std::chrono::duration<double, std::micro>(i_Duration).count();
}
} // namespace

std::string_view BenchPhaseLabel(const BenchPhase i_Phase)
{
    return k_Names[static_cast<std::size_t>(i_Phase)].Label;
}

std::string_view BenchPhaseKey(const BenchPhase i_Phase)
{
    return k_Names[static_cast<std::size_t>(i_Phase)].Key;
}

std::array<double, BenchPhaseCount> BenchPhaseMicroseconds(const Engine::FrameProfile& i_Profile)
{
    std::array<double, BenchPhaseCount> rows{};
    for (std::size_t i = 0; i < Engine::FrameProfile::SectionCount; ++i)
    {
        const auto section = static_cast<FrameSection>(i);
        // Adds up, since sections can share a row: 20 us of Starts and 30 us of Updates give 50 us
        // of Logic.
        rows[static_cast<std::size_t>(RowOf(section))] += Microseconds(i_Profile.Duration(section));
    }
    // Taken from the profile's own total; RowOf does not return Frame, so nothing was added here
    // before.
    rows[static_cast<std::size_t>(BenchPhase::Frame)] = Microseconds(i_Profile.FrameDuration());
    return rows;
}

void BenchFrameRecorder::Add(const Engine::FrameProfile& i_Profile)
{
    const std::array<double, BenchPhaseCount> rows = BenchPhaseMicroseconds(i_Profile);
    for (std::size_t i = 0; i < BenchPhaseCount; ++i)
        m_Microseconds[i].push_back(rows[i]);
}

Spread BenchFrameRecorder::SpreadOf(const BenchPhase i_Phase) const
{
    // The qualifier is needed: inside the class the plain name finds this member and hides the
    // free function.
    return Sim::SpreadOf(m_Microseconds[static_cast<std::size_t>(i_Phase)]);
}

} // namespace Lumo::App::Sim
