/*
 * Turns one finished report into an aligned table for people or a JSON object for programs. Both
 * walk the phases by index, which serves as the position in the array and, cast to BenchPhase,
 * picks the label or key, so the array must be filled in the order of the enum's values.
 */
#include "app/sim/BenchReport.h"

#include "app/sim/SimTrace.h"

#include <fmt/format.h>

namespace Lumo::App::Sim
{

namespace
{
// Doubled braces print as single ones: 812.04, 1530.26 and 2001.5 give
// {"median":812.0,"p99":1530.3,"max":2001.5}, which goes into the larger object without quotes.
std::string SpreadJson(const Spread& i_Spread)
{
    return fmt::format(R"({{"median":{:.1f},"p99":{:.1f},"max":{:.1f}}})", i_Spread.Median, i_Spread.P99,
                       i_Spread.Max);
}
} // namespace

std::string FormatBenchText(const BenchReport& i_Report)
{
    std::string text = fmt::format("{}, bot {}, seed {}: {} played frames, restarts: {}, physics steps: {}\n",
                                   i_Report.Level, i_Report.Bot, i_Report.Seed, i_Report.Frames,
                                   i_Report.Restarts, i_Report.PhysicsSteps);
    // The widths 16 and 10 are repeated in the phase rows and the processor-time row; change them
    // together or the columns no longer line up.
    text += fmt::format("{:<16} {:>10} {:>10} {:>10}\n", "phase (us)", "median", "p99", "max");
    for (std::size_t i = 0; i < BenchPhaseCount; ++i)
    {
        const Spread& spread = i_Report.Phases[i];
        text +=
            fmt::format("{:<16} {:>10.1f} {:>10.1f} {:>10.1f}\n", BenchPhaseLabel(static_cast<BenchPhase>(i)),
                        spread.Median, spread.P99, spread.Max);
    }
    const Spread& cpu = i_Report.FrameCpuMicroseconds;
    text +=
        fmt::format("{:<16} {:>10.1f} {:>10.1f} {:>10.1f}\n", "frame (cpu)", cpu.Median, cpu.P99, cpu.Max);
    text += fmt::format("peak resident memory: {:.1f} MB\n", i_Report.PeakResidentMegabytes);
    text +=
        fmt::format("level rebuild: median {:.2f} ms, max {:.2f} ms over {} rebuilds of up to {} frames\n",
                    i_Report.RebuildMilliseconds.Median, i_Report.RebuildMilliseconds.Max, i_Report.Rebuilds,
                    i_Report.RebuildFrames);
    return text;
}

std::string FormatBenchJson(const BenchReport& i_Report)
{
    std::string phases;
    // The comma goes before each entry but the first, because JSON allows none after the last.
    for (std::size_t i = 0; i < BenchPhaseCount; ++i)
        phases += fmt::format(R"({}"{}":{})", i == 0 ? "" : ",", BenchPhaseKey(static_cast<BenchPhase>(i)),
                              SpreadJson(i_Report.Phases[i]));
    // The level and bot placeholders have no quotes around them, so JsonString has to supply them.
    return fmt::format(
        R"({{"level":{},"bot":{},"seed":{},"frames":{},"restarts":{},"physicsSteps":{},)"
        R"("phaseMicroseconds":{{{}}},"frameCpuMicroseconds":{},"peakResidentMegabytes":{:.1f},)"
        R"("rebuild":{{"count":{},"medianMilliseconds":{:.3f},"maxMilliseconds":{:.3f},"frames":{}}}}})",
        JsonString(i_Report.Level), JsonString(i_Report.Bot), i_Report.Seed, i_Report.Frames,
        i_Report.Restarts, i_Report.PhysicsSteps, phases, SpreadJson(i_Report.FrameCpuMicroseconds),
        i_Report.PeakResidentMegabytes, i_Report.Rebuilds, i_Report.RebuildMilliseconds.Median,
        i_Report.RebuildMilliseconds.Max, i_Report.RebuildFrames);
}

} // namespace Lumo::App::Sim
