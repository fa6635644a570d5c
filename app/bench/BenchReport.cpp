/*
 * Writes the figures of a bench run as an aligned text table or as one line of JSON, and the
 * rebuild figures of several levels as rows with a closing summary. The formatters take finished
 * spreads and measure nothing. Drawing and process memory are optional, and their parts are left
 * out of both forms when absent. Text and JSON share FramesPerSecond, so both report the same rate
 * at their own precision.
 */
#include "app/bench/BenchReport.h"

#include "app/harness/SimTrace.h"

#include <fmt/format.h>
#include <string_view>
#include <vector>

namespace Lumo::App::Sim
{

namespace
{
// The doubled braces are fmt's escape for literal ones. A median of 12.34, a p99 of 20 and a max
// of 31.5 give {"median":12.3,"p99":20.0,"max":31.5}.
std::string SpreadJson(const Spread& i_Spread)
{
    return fmt::format(R"({{"median":{:.1f},"p99":{:.1f},"max":{:.1f}}})", i_Spread.Median, i_Spread.P99,
                       i_Spread.Max);
}
// One aligned row of the table.
std::string SpreadRow(const std::string_view i_Label, const Spread& i_Spread)
{
    // The widths match those of the heading line in FormatBenchText and have to change with them.
    // A label longer than 16 characters would push its numbers out of line.
    return fmt::format("{:<16} {:>10.1f} {:>10.1f} {:>10.1f}\n", i_Label, i_Spread.Median, i_Spread.P99,
                       i_Spread.Max);
}

// What the median frame and the median drawing together allow.
double FramesPerSecond(const BenchReport& i_Report)
{
    // Frame and drawing are added because they run one after the other: medians of 4000 us and
    // 6000 us make 10000 us, or 100 frames per second. Without drawing the frame counts alone, and
    // a sum of zero gives 0 rather than a division by zero.
    const double microseconds = i_Report.Phases[static_cast<std::size_t>(BenchPhase::Frame)].Median +
                                (i_Report.Drawing ? i_Report.Drawing->Microseconds.Median : 0.0);
    return microseconds > 0.0 ? 1e6 / microseconds : 0.0;
}

// The rate is passed in because it also depends on the frame's median, which the drawing report
// does not hold.
std::string DrawingJson(const BenchDrawReport& i_Drawing, const double i_FramesPerSecond)
{
    return fmt::format(R"({{"width":{},"height":{},"microseconds":{},"cpuMicroseconds":{},"drawCalls":{},)"
                       R"("triangles":{},"shadowCasters":{},"framesPerSecond":{:.1f}}})",
                       i_Drawing.Size.x, i_Drawing.Size.y, SpreadJson(i_Drawing.Microseconds),
                       SpreadJson(i_Drawing.CpuMicroseconds), SpreadJson(i_Drawing.DrawCalls),
                       SpreadJson(i_Drawing.Triangles), SpreadJson(i_Drawing.ShadowCasters),
                       i_FramesPerSecond);
}
// The memory member with its trailing comma, or nothing.
std::string MemoryJson(const std::optional<ProcessMemory>& i_Memory)
{
    // An empty string keeps the JSON valid, as the comma belongs to the member and disappears with
    // it.
    if (!i_Memory)
        return {};
    return fmt::format(R"("memoryMegabytes":{{"resident":{:.1f},"proportional":{:.1f},"private":{:.1f}}},)",
                       i_Memory->ResidentMegabytes, i_Memory->ProportionalMegabytes,
                       i_Memory->PrivateMegabytes);
}
} // namespace

std::string FormatBenchText(const BenchReport& i_Report)
{
    std::string text = fmt::format("{}, bot {}, seed {}: {} played frames, restarts: {}, physics steps: {}\n",
                                   i_Report.Level, i_Report.Bot, i_Report.Seed, i_Report.Frames,
                                   i_Report.Restarts, i_Report.PhysicsSteps);
    text += fmt::format("{:<16} {:>10} {:>10} {:>10}\n", "phase (us)", "median", "p99", "max");
    // The rows come in the order of BenchPhase, so the whole frame is last and its processor time
    // follows directly below it.
    for (std::size_t i = 0; i < BenchPhaseCount; ++i)
        text += SpreadRow(BenchPhaseLabel(static_cast<BenchPhase>(i)), i_Report.Phases[i]);
    text += SpreadRow("frame (cpu)", i_Report.FrameCpuMicroseconds);
    if (const std::optional<BenchDrawReport>& drawing = i_Report.Drawing)
    {
        text += SpreadRow("draw", drawing->Microseconds);
        text += SpreadRow("draw (cpu, all)", drawing->CpuMicroseconds);
        text +=
            fmt::format("drawn at {}x{}: median {:.0f} draw calls, {:.0f} triangles, {:.0f} shadow casters; "
                        "{:.0f} frames per second by the median frame and draw\n",
                        drawing->Size.x, drawing->Size.y, drawing->DrawCalls.Median,
                        drawing->Triangles.Median, drawing->ShadowCasters.Median, FramesPerSecond(i_Report));
    }
    text += fmt::format("peak resident memory: {:.1f} MB\n", i_Report.PeakResidentMegabytes);
    if (const std::optional<ProcessMemory>& memory = i_Report.Memory)
        text += fmt::format(
            "memory at the end of play: resident {:.1f} MB, proportional {:.1f} MB, private {:.1f} MB\n",
            memory->ResidentMegabytes, memory->ProportionalMegabytes, memory->PrivateMegabytes);
    text +=
        fmt::format("level rebuild: median {:.2f} ms, max {:.2f} ms over {} rebuilds of up to {} frames\n",
                    i_Report.RebuildMilliseconds.Median, i_Report.RebuildMilliseconds.Max, i_Report.Rebuilds,
                    i_Report.RebuildFrames);
    return text;
}

std::string FormatRebuildRow(const LevelRebuilds& i_Level)
{
    return fmt::format("level {:>3}: rebuild median {:.2f} ms, max {:.2f} ms over {} rebuilds\n",
                       i_Level.Level, i_Level.Milliseconds.Median, i_Level.Milliseconds.Max, i_Level.Count);
}

std::string FormatRebuildSummary(const std::span<const LevelRebuilds> i_Levels)
{
    // Has to come before the calls to front(), which are undefined on an empty span.
    if (i_Levels.empty())
        return "no level measured\n";
    std::vector<double> medians;
    // Two separate searches, by median and by maximum, which may end at different levels. With
    // level 1 at median 3 and max 20 and level 2 at median 5 and max 8, the slowest is level 2 and
    // the worst is level 1. The strict comparisons keep the earlier level on a tie.
    const LevelRebuilds* slowest = &i_Levels.front();
    const LevelRebuilds* worst = &i_Levels.front();
    for (const LevelRebuilds& level : i_Levels)
    {
        medians.push_back(level.Milliseconds.Median);
        if (level.Milliseconds.Median > slowest->Milliseconds.Median)
            slowest = &level;
        if (level.Milliseconds.Max > worst->Milliseconds.Max)
            worst = &level;
    }
    // The median here is taken over one value per level, so a level with many rebuilds weighs no
    // more than one with few.
    return fmt::format("{} levels: median of the medians {:.2f} ms, slowest median {:.2f} ms (level {}), "
                       "worst max {:.2f} ms (level {})\n",
                       i_Levels.size(), SpreadOf(medians).Median, slowest->Milliseconds.Median,
                       slowest->Level, worst->Milliseconds.Max, worst->Level);
}

std::string FormatBenchJson(const BenchReport& i_Report)
{
    std::string phases;
    // The comma goes in front of every row but the first, so none trails after the last.
    for (std::size_t i = 0; i < BenchPhaseCount; ++i)
        phases += fmt::format(R"({}"{}":{})", i == 0 ? "" : ",", BenchPhaseKey(static_cast<BenchPhase>(i)),
                              SpreadJson(i_Report.Phases[i]));
    // Phases holds bare members and gets its braces here: of the three on either side, two make a
    // literal brace and one belongs to the placeholder. The drawing and memory placeholders have
    // no comma beside them, since their text brings its own. Level and bot pass through JsonString
    // because a level may be a file path, with characters that need escaping.
    return fmt::format(
        R"({{"level":{},"bot":{},"seed":{},"frames":{},"restarts":{},"physicsSteps":{},)"
        R"("phaseMicroseconds":{{{}}},"frameCpuMicroseconds":{},{}"peakResidentMegabytes":{:.1f},{})"
        R"("rebuild":{{"count":{},"medianMilliseconds":{:.3f},"maxMilliseconds":{:.3f},"frames":{}}}}})",
        JsonString(i_Report.Level), JsonString(i_Report.Bot), i_Report.Seed, i_Report.Frames,
        i_Report.Restarts, i_Report.PhysicsSteps, phases, SpreadJson(i_Report.FrameCpuMicroseconds),
        i_Report.Drawing
            ? fmt::format(R"("drawing":{},)", DrawingJson(*i_Report.Drawing, FramesPerSecond(i_Report)))
            : std::string(),
        i_Report.PeakResidentMegabytes, MemoryJson(i_Report.Memory), i_Report.Rebuilds,
        i_Report.RebuildMilliseconds.Median, i_Report.RebuildMilliseconds.Max, i_Report.RebuildFrames);
}

} // namespace Lumo::App::Sim
