// `lumo bench`: what a played frame of one level costs, phase by phase, with the peak memory and
// the cost of a level rebuild. The run itself lives in app/bench, where tests drive it too.

#include "app/Command.h"
#include "app/bench/RenderedBench.h"

#include <cstdio>
#include <fmt/format.h>
#include <string>
#include <variant>
#include <vector>

namespace Lumo::App
{

// Turns the command line into one measured level or a range of them and prints the reports.
// Parsing comes first, so a bad line ends with exit code 2 before any level is run.
// RunBenchCommand measures a single level itself and hands a range to RunLevelRange, which calls
// the same RunRenderedBench once per level with the range taken out of the options. Reports go to
// standard output and problems to standard error, so a pipe receives results alone.
const std::string_view BenchUsage =
    "Usage: lumo bench (--level N | --levels A-B | --level-file FILE) [--frames F] [--bot NAME] [--seed S]\n"
    "                  [--rebuilds R] [--render WxH] [--json] [--dummy-ads] [--assets DIR]\n\n"
    "Plays one level headless with a bot and measures F played frames (default 600): when the\n"
    "level ends sooner, the game rebuilds it and play goes on, so every frame measured is a frame\n"
    "of play. Prints the cost of a frame by phase - physics steps, per-frame logic (start hooks\n"
    "and per-frame calls), routines and tweens, animation and IK, late per-frame calls, the rest\n"
    "(input, pointer events, rendering, end of frame) and the whole frame, by the wall clock and\n"
    "in processor time - as median, 99th percentile and maximum in microseconds; the peak\n"
    "resident memory; and the cost of a level rebuild (tear down and build again, from the\n"
    "teardown to the new level's first frame) as median and maximum over at least R rebuilds\n"
    "(default 5). With --render, every played frame is also drawn by the game's renderer into an\n"
    "off-screen picture of that size and the drawing is timed until the picture is complete (by\n"
    "the wall clock, and in the processor time of all threads, a software rasteriser's too). For\n"
    "figures that hold on a phone, run the optimised build on one core (taskset -c 3 lumo bench\n"
    "...); for drawing in software, on two (taskset -c 0,1).\n\n"
    "  --level N         play level N\n"
    "  --levels A-B      measure each level from A to B in turn: one line per level with its\n"
    "                    rebuilds (median and maximum), then the spread over the levels (with\n"
    "                    --json, each level's whole report on its own line)\n"
    "  --level-file FILE play the level template FILE (from outside the assets folder)\n"
    "  --frames F        played frames to measure (at least 1)\n"
    "  --bot NAME        the bot that plays: aim (default; shoots the nearest awake enemy it can\n"
    "                    see), player (plays like a typical person) or idle (never touches the\n"
    "                    screen)\n"
    "  --seed S          seed of the random generator (default 1)\n"
    "  --rebuilds R      level rebuilds to time, at least (restarts during play count too)\n"
    "  --render WxH      also draw every played frame off-screen at WIDTHxHEIGHT pixels\n"
    "  --json            one JSON object instead of the table\n"
    "  --dummy-ads       a rewarded video counts as loaded, so a death offers a continue\n"
    "  --assets DIR      the game's assets (default: the folder 'assets' in the current folder)\n\n"
    "Exits with 0 when the level was measured, 1 when it cannot be played (or, with --render,\n"
    "drawn), 2 for a bad command line.\n";

namespace
{
// One bench per level, each line printed as its level is done, then the closing line.
ExitCode RunLevelRange(const Sim::BenchOptions& i_Options)
{
    // Rows for the closing summary. Only the table form fills it, as with --json each level's
    // report is complete on its own line.
    std::vector<Sim::LevelRebuilds> levels;
    bool failed = false;
    // Both ends are included: 3 to 5 runs levels 3, 4 and 5.
    for (std::int32_t level = i_Options.Levels->First; level <= i_Options.Levels->Last; ++level)
    {
        // Each level gets its own copy with the range cleared and its number set, so the rest of
        // the command line applies to every level alike and i_Options keeps the range the loop
        // still reads.
        Sim::BenchOptions one = i_Options;
        one.Levels.reset();
        one.Level = level;
        const Sim::BenchRunResult result = Sim::RunRenderedBench(one);
        // A level that fails does not end the range. If 4 fails in 3 to 5, the results of 3 and 5
        // are still printed, the table's summary covers those two, and the exit code is 1.
        if (!result.Succeeded)
        {
            fmt::print(stderr, "lumo bench: level {}: {}\n", level, result.Problem);
            failed = true;
            continue;
        }
        if (i_Options.Json)
        {
            fmt::print("{}\n", Sim::FormatBenchJson(result.Report));
        }
        else
        {
            levels.push_back({level, result.Report.RebuildMilliseconds, result.Report.Rebuilds});
            fmt::print("{}", Sim::FormatRebuildRow(levels.back()));
        }
        // Standard output is fully buffered when it goes to a pipe or a file; without the flush,
        // finished levels would show up late during a long range.
        std::fflush(stdout);
    }
    // The list is empty when every level failed, and FormatRebuildSummary is called then too.
    if (!i_Options.Json)
        fmt::print("{}", Sim::FormatRebuildSummary(levels));
    return failed ? ExitCode::JobFailed : ExitCode::Success;
}
} // namespace

ExitCode RunBenchCommand(Arguments i_Arguments)
{
    std::variant<Sim::BenchOptions, std::string> parsed = Sim::ParseBenchArguments(i_Arguments);
    if (const std::string* const problem = std::get_if<std::string>(&parsed))
        return BadCommandLine("bench", *problem);
    // Refers into parsed, which therefore has to stay alive and unchanged until the run is done.
    // The get cannot throw, as the other alternative has returned above.
    const Sim::BenchOptions& options = std::get<Sim::BenchOptions>(parsed);
    if (options.Levels)
        return RunLevelRange(options);

    const Sim::BenchRunResult result = Sim::RunRenderedBench(options);
    if (!result.Succeeded)
    {
        fmt::print(stderr, "lumo bench: {}\n", result.Problem);
        return ExitCode::JobFailed;
    }
    // A line end is added to the JSON report only; the table is printed just as FormatBenchText
    // built it.
    fmt::print("{}", options.Json ? Sim::FormatBenchJson(result.Report) + "\n"
                                  : Sim::FormatBenchText(result.Report));
    return ExitCode::Success;
}

} // namespace Lumo::App
