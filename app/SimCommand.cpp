// `lumo sim`: boots the persistent scene headless and runs frames, optionally playing a script and
// printing a trace of what happened. The run itself lives in app/sim, where tests drive it too.

#include "app/Command.h"
#include "app/sim/SimLevelRun.h"
#include "app/sim/SimRun.h"

#include <cstdio>
#include <fmt/format.h>
#include <string>
#include <variant>

namespace Lumo::App
{

const std::string_view SimUsage =
    "Usage: lumo sim [--frames N | --seconds S] [--frame-time SECONDS] [--level N | --level-file FILE]\n"
    "                [--seed S] [--script FILE] [--bot NAME] [--trace] [--json] [--data-dir DIR] [--assets "
    "DIR]\n"
    "       lumo sim --levels A-B [--bot NAME] [--seed S] [--frame-time SECONDS] [--json] [--data-dir DIR]\n"
    "                [--assets DIR]\n\n"
    "Boots the game's persistent scene (scenes/main.json) headless - no window, a virtual clock -\n"
    "and runs N frames (default 600), or S seconds of simulated time, of SECONDS each (default\n"
    "1/60) as fast as the machine allows. Then prints what the run ended in and the real time per\n"
    "frame.\n\n"
    "  --level N         start at level N instead of the highest level reached\n"
    "  --level-file FILE play the level template FILE (from outside the assets folder) as every level;\n"
    "                    with --bot and no --script, --frames, --seconds or --trace, the bot plays it\n"
    "                    to its end and one level line is printed, as with --levels\n"
    "  --seed S          seed of the random generator (default 1): the same seed and script replay exactly\n"
    "  --script FILE     play a JSON timeline of actions at game times:\n"
    "                    {\"actions\": [{\"time\": 1.0, \"action\": \"Kill\", \"target\": \"Enemy 1\"}, "
    "...]}\n"
    "                    actions: TapDown, TapUp, Move (\"position\": [x, y] in screen pixels), Damage\n"
    "                    (\"target\", \"amount\"), Kill (\"target\"), Press (\"target\": a button), Call\n"
    "                    (\"target\": LevelStarted, LevelCompleted, LevelContinue, ResetGame, ResetLevel,\n"
    "                    PauseGame or UnPauseGame - what the screens call)\n"
    "  --bot NAME        let a bot play through the pointer input: aim (shoots the nearest awake\n"
    "                    enemy it can see) or idle (never touches the screen)\n"
    "  --levels A-B      play levels A to B one after the other with the bot (default aim), each from\n"
    "                    a fresh start, and print one line per level: result (won, lost, timeout),\n"
    "                    game seconds, real milliseconds, shots, hits, kills, deaths, continues used,\n"
    "                    coins picked up\n"
    "  --trace           print one line per game event (by its name, e.g. OnLevelLoaded), state\n"
    "                    change, death, stored-key write and script action: frame, game time, what\n"
    "  --json            the same lines (and the closing summary) as JSON, one object per line\n"
    "  --data-dir DIR    keep the preferences store in DIR (default: a fresh temporary folder,\n"
    "                    removed afterwards, so a run never touches the player's save); with --levels\n"
    "                    every level boots over it, so settings stored there (IsFireToggle) apply\n"
    "  --assets DIR      the game's assets (default: the folder 'assets' in the current folder)\n\n"
    "Exits with 0 when the run ends as asked, 1 when it cannot start or the script fails, 2 for a\n"
    "bad command line.\n";

ExitCode RunSimCommand(Arguments i_Arguments)
{
    std::variant<Sim::SimOptions, std::string> parsed = Sim::ParseSimArguments(i_Arguments);
    if (const std::string* const problem = std::get_if<std::string>(&parsed))
        return BadCommandLine("sim", *problem);
    const Sim::SimOptions& options = std::get<Sim::SimOptions>(parsed);

    if (options.Levels)
    {
        Sim::SimLevelRunSetup setup;
        setup.AssetsFolder = options.AssetsFolder;
        setup.FirstLevel = options.Levels->First;
        setup.LastLevel = options.Levels->Last;
        setup.LevelFile = options.LevelFile;
        setup.Bot = options.Bot;
        setup.Seed = options.Seed;
        setup.FrameTime = options.FrameTime;
        setup.DataFolder = options.DataFolder;
        const Sim::SimLevelRunResult levels = Sim::RunLevels(setup);
        for (const Sim::SimLevelResult& level : levels.Levels)
            fmt::print("{}\n",
                       options.Json ? Sim::FormatLevelResultJson(level) : Sim::FormatLevelResultText(level));
        if (!levels.Succeeded)
        {
            std::fflush(stdout);
            fmt::print(stderr, "lumo sim: {}\n", levels.Problem);
            return ExitCode::JobFailed;
        }
        return ExitCode::Success;
    }

    Sim::SimTracer::Sink trace;
    if (options.Json)
        trace = [](const Sim::SimTraceLine& i_Line) { fmt::print("{}\n", Sim::FormatTraceJson(i_Line)); };
    else if (options.Trace)
        trace = [](const Sim::SimTraceLine& i_Line) { fmt::print("{}\n", Sim::FormatTraceText(i_Line)); };

    const Sim::SimRunResult result = Sim::RunSim(options, trace);
    if (!result.Succeeded)
    {
        std::fflush(stdout);
        fmt::print(stderr, "lumo sim: {}\n", result.Problem);
        return ExitCode::JobFailed;
    }
    fmt::print("{}\n", options.Json ? Sim::FormatSummaryJson(result.Summary)
                                    : Sim::FormatSummaryText(result.Summary));
    return ExitCode::Success;
}

} // namespace Lumo::App
