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
    "                [--seed S] [--script FILE] [--bot NAME] [--trace] [--json] [--data-dir DIR]\n"
    "                [--dummy-ads] [--assets DIR]\n"
    "       lumo sim --levels A-B [--fresh-levels] [--bot NAME] [--frames N | --seconds S] [--seed S]\n"
    "                [--frame-time SECONDS] [--trace] [--json] [--data-dir DIR] [--dummy-ads] [--assets "
    "DIR]\n\n"
    "Boots the game's persistent scene (scenes/main.json) headless - no window, a virtual clock -\n"
    "and runs N frames (default 600), or S seconds of simulated time, of SECONDS each (default\n"
    "1/60) as fast as the machine allows. Then prints what the run ended in and the real time per\n"
    "frame. Every line is written as it happens.\n\n"
    "  --level N         start at level N instead of the highest level reached\n"
    "  --level-file FILE play the level template FILE (from outside the assets folder) as every level;\n"
    "                    with --bot and no --script, --frames, --seconds or --trace, the bot plays it\n"
    "                    to its end and one level line is printed, as with --levels\n"
    "  --seed S          seed of the random generator (default 1): the same seed and script replay exactly\n"
    "  --script FILE     play a JSON timeline of actions at game times:\n"
    "                    {\"actions\": [{\"time\": 1.0, \"action\": \"Kill\", \"target\": \"Enemy 1\"}, "
    "...]}\n"
    "                    actions: TapDown, TapUp, Move (\"position\": [x, y] in screen pixels), Damage\n"
    "                    (\"target\", \"amount\"), Kill (\"target\"), Press (\"target\": a button, pressed\n"
    "                    like a finger at its centre), Call (\"target\": LevelStarted, LevelCompleted,\n"
    "                    LevelContinue, ResetGame, ResetLevel, PauseGame or UnPauseGame - what the\n"
    "                    screens call)\n"
    "  --bot NAME        let a bot play through the pointer input: aim (shoots the nearest awake\n"
    "                    enemy it can see), player (plays like a typical person: late reactions,\n"
    "                    a drifting, overshooting aim, one target at a time; drawn from --seed) or\n"
    "                    idle (never touches the screen)\n"
    "  --levels A-B      play levels A to B with the bot (default aim) in one session, as a player\n"
    "                    would: progress, counters and cool-downs carry over; a won level moves on to\n"
    "                    the next, a lost or timed-out one is skipped. One line per level: result (won,\n"
    "                    lost, timeout), game seconds, real milliseconds, shots, hits, kills, deaths,\n"
    "                    continues used, coins picked up, player seconds (the level's frames at the\n"
    "                    frame time, slow motion included). --frames or --seconds limit each level (in\n"
    "                    place of 60 s of game time); --trace adds the trace of the whole session\n"
    "  --fresh-levels    with --levels: boot each level fresh (a fresh store, the same seed) instead\n"
    "  --trace           print one line per game event (by its name, e.g. OnLevelLoaded), state\n"
    "                    change, level build, damage, volley, player state, time-scale change, death,\n"
    "                    stored-key write and script action: frame, game time, what (see README)\n"
    "  --json            the same lines (and the closing summary or the level lines) as JSON, one\n"
    "                    object per line\n"
    "  --data-dir DIR    keep the preferences store in DIR (default: a fresh temporary folder,\n"
    "                    removed afterwards, so a run never touches the player's save)\n"
    "  --dummy-ads       a rewarded video counts as loaded, so a death offers a continue\n"
    "  --assets DIR      the game's assets (default: the folder 'assets' in the current folder)\n\n"
    "Exits with 0 when the run ends as asked, 1 when it cannot start or the script fails, 2 for a\n"
    "bad command line.\n";

namespace
{
void PrintLine(const std::string& i_Line)
{
    fmt::print("{}\n", i_Line);
    std::fflush(stdout);
}
} // namespace

ExitCode RunSimCommand(Arguments i_Arguments)
{
    std::variant<Sim::SimOptions, std::string> parsed = Sim::ParseSimArguments(i_Arguments);
    if (const std::string* const problem = std::get_if<std::string>(&parsed))
        return BadCommandLine("sim", *problem);
    const Sim::SimOptions& options = std::get<Sim::SimOptions>(parsed);

    // Every line goes out as it happens, so a reader of a pipe sees each one when it is written.
    Sim::SimTracer::Sink trace;
    if (options.Json)
        trace = [](const Sim::SimTraceLine& i_Line) { PrintLine(Sim::FormatTraceJson(i_Line)); };
    else if (options.Trace)
        trace = [](const Sim::SimTraceLine& i_Line) { PrintLine(Sim::FormatTraceText(i_Line)); };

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
        setup.FrameLimit = options.GivenFrameCount();
        setup.FreshLevels = options.FreshLevels;
        setup.DataFolder = options.DataFolder;
        setup.DummyAds = options.DummyAds;
        // The JSON lines carry the trace only when it was asked for; the level lines always.
        setup.Trace = options.Trace ? trace : Sim::SimTracer::Sink();
        const Sim::SimLevelRunResult levels =
            Sim::RunLevels(setup,
                           [&options](const Sim::SimLevelResult& i_Level) {
                               PrintLine(options.Json ? Sim::FormatLevelResultJson(i_Level)
                                                      : Sim::FormatLevelResultText(i_Level));
                           });
        if (!levels.Succeeded)
        {
            fmt::print(stderr, "lumo sim: {}\n", levels.Problem);
            return ExitCode::JobFailed;
        }
        return ExitCode::Success;
    }

    const Sim::SimRunResult result = Sim::RunSim(options, trace);
    if (!result.Succeeded)
    {
        fmt::print(stderr, "lumo sim: {}\n", result.Problem);
        return ExitCode::JobFailed;
    }
    PrintLine(options.Json ? Sim::FormatSummaryJson(result.Summary) : Sim::FormatSummaryText(result.Summary));
    return ExitCode::Success;
}

} // namespace Lumo::App
