// `lumo sim`: boots the persistent scene headless and runs frames, optionally playing a script and
// printing a trace of what happened. The run itself lives in app/sim, where tests drive it too.

#include "app/Command.h"
#include "app/sim/SimLevelRun.h"
#include "app/sim/SimRun.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/PcmLevels.h"
#include "framework/analytics/AnalyticsManagerBase.h"

#include <cstdio>
#include <fmt/format.h>
#include <optional>
#include <string>
#include <variant>

namespace Lumo::App
{

// Runs the game without a window, either as one run of frames or as a range of levels, and prints
// lines as they occur. RunSimCommand parses the options, sets the analytics address and builds the
// trace sink; then --levels leads to RunLevels and anything else to RunSim. Both ways end in
// ReportAudioFile, which measures the sound file once the run has returned. The formatters build
// text, and PrintLine writes and flushes it. Exit code 2 is for the command line, 1 for a run or a
// sound file that failed.
const std::string_view SimUsage =
    "Usage: lumo sim [--frames N | --seconds S] [--frame-time SECONDS] [--level N | --level-file FILE]\n"
    "                [--seed S] [--script FILE] [--bot NAME] [--trace] [--json] [--data-dir DIR]\n"
    "                [--dummy-ads] [--remote-config URL|FILE] [--analytics-url URL] [--audio-file FILE]\n"
    "                [AD NETWORK OPTIONS] [--assets DIR]\n"
    "       lumo sim --levels A-B [--fresh-levels] [--claim-video] [--bot NAME] [--frames N | --seconds S]\n"
    "                [--seed S] [--frame-time SECONDS] [--trace] [--json] [--data-dir DIR] [--dummy-ads]\n"
    "                [--remote-config URL|FILE] [--analytics-url URL] [--audio-file FILE] [--watch-ads]\n"
    "                [AD NETWORK OPTIONS] [--assets DIR]\n\n"
    "Boots the game's persistent scene (scenes/main.json) headless - no window, a virtual clock -\n"
    "and runs N frames (default 600), or S seconds of simulated time, of SECONDS each (default\n"
    "1/60) as fast as the machine allows. Then prints what the run ended in and the real time per\n"
    "frame. Every line is written as it happens.\n\n"
    "  --level N         start at level N instead of the highest level reached\n"
    "  --level-file FILE play the level template FILE (from outside the assets folder) as every level;\n"
    "                    with --bot and no --script, --frames, --seconds or --trace, the bot plays it\n"
    "                    to its end and one level line is printed, as with --levels (with a length\n"
    "                    the frames run from the welcome screen, which only --levels taps)\n"
    "  --seed S          seed of the random generator (default 1): the same seed and script replay exactly\n"
    "  --script FILE     play a JSON timeline of actions at game times:\n"
    "                    {\"actions\": [{\"time\": 1.0, \"action\": \"Kill\", \"target\": \"Enemy 1\"}, "
    "...]}\n"
    "                    actions: TapDown, TapUp, Move (\"position\": [x, y] in screen pixels), Damage\n"
    "                    (\"target\", \"amount\"), Kill (\"target\"), Press (\"target\": a button, pressed\n"
    "                    like a finger at its centre), Call (\"target\": LevelStarted, LevelCompleted,\n"
    "                    LevelContinue, ResetGame, ResetLevel, PauseGame, UnPauseGame - what the\n"
    "                    screens call - or LevelWon: the player wins as by the last kill)\n"
    "  --bot NAME        let a bot play through the pointer input: aim (shoots the nearest awake\n"
    "                    enemy it can see), player (plays like a typical person: late reactions,\n"
    "                    a drifting, overshooting aim, one target at a time; drawn from --seed) or\n"
    "                    idle (never touches the screen)\n"
    "  --levels A-B      play levels A to B with the bot (default aim) in one session, as a player\n"
    "                    would: progress, counters and cool-downs carry over; a won level moves on to\n"
    "                    the next once its reward is claimed on the level-complete screen, a lost one\n"
    "                    is restarted from the level-failed screen (declining a revive) and skipped,\n"
    "                    as is a timed-out one. One line per level: result (won, lost, timeout), game\n"
    "                    seconds, real milliseconds, shots, hits, kills, deaths, continues used, coins\n"
    "                    picked up and credited, the reward claimed, player seconds (the level's frames\n"
    "                    at the frame time, slow motion included). --frames or --seconds limit each\n"
    "                    level (in place of 60 s of game time); --trace adds the trace of the session\n"
    "  --claim-video     with --levels: claim wins with the rewarded video, the reward multiplied by\n"
    "                    the segment of the swinging arrow (needs --dummy-ads)\n"
    "  --fresh-levels    with --levels: boot each level fresh (a fresh store, the same seed) instead\n"
    "  --trace           print one line per game event (by its name, e.g. OnLevelLoaded), state\n"
    "                    change, level build, damage, volley, player state, time-scale change, death,\n"
    "                    stored-key write and script action: frame, game time, what (see README)\n"
    "  --json            the same lines (and the closing summary or the level lines) as JSON, one\n"
    "                    object per line\n"
    "  --data-dir DIR    keep the preferences store in DIR (default: a fresh temporary folder,\n"
    "                    removed afterwards, so a run never touches the player's save)\n"
    "  --dummy-ads       a rewarded video counts as loaded, so a death offers a continue\n"
    "  --analytics-url URL  send the analytics outbox to this collector (http or https) instead of\n"
    "                    the settings' one\n"
    "  --remote-config URL|FILE\n"
    "                    fetch the remote configuration (a JSON object of key -> value) from the\n"
    "                    address or the file at the start; --trace shows the update\n"
    "  --audio-file FILE mix the sound into FILE (raw signed 16-bit stereo at 44100 Hz, through SDL's\n"
    "                    disk driver) and print its length, peak and RMS; the frames then run in real\n"
    "                    time, as the driver takes the sound at that pace\n"
    "  --watch-ads       like any player, watch every ad on the screen to its end and close it;\n"
    "                    with --levels the bot also accepts every rewarded video offered\n"
    "  --ad-latency S    the local ad network answers a load after S seconds (0 to 60)\n"
    "  --ad-no-fill R    share R of the loads find no ad (0 to 1)\n"
    "  --ad-error R      share R of the loads fail with the configured error code (0 to 1)\n"
    "  --ad-seed N       seed of the network's fill and error draws (the same seed repeats a run)\n"
    "                    (default: config/LocalAdNetwork.json; --trace shows every ad as 'ad' lines)\n"
    "  --assets DIR      the game's assets (default: the folder 'assets' in the current folder)\n\n"
    "Exits with 0 when the run ends as asked, 1 when it cannot start or the script fails, 2 for a\n"
    "bad command line.\n";

namespace
{
// Every line this command writes to standard output goes through here. The flush matters for pipes
// and files, where the stream is fully buffered and a reader would otherwise get the lines in late
// blocks.
void PrintLine(const std::string& i_Line)
{
    fmt::print("{}\n", i_Line);
    std::fflush(stdout);
}

// The figures of the mixed sound, after the run closed the device.
ExitCode ReportAudioFile(const Sim::SimOptions& i_Options)
{
    // Without --audio-file there is nothing to measure, and Success lets both callers return this
    // function's answer as their own exit code.
    if (!i_Options.AudioFile)
        return ExitCode::Success;
    std::string problem;
    // Raw sound has no header to tell its layout, so the channel count and sample rate come from
    // the device's own constants. Other numbers would give a wrong length: stereo samples read as
    // mono would seem to last twice as long.
    const std::optional<Engine::PcmLevels> levels =
        Engine::MeasurePcmFile(*i_Options.AudioFile, Engine::AudioDevice::FileChannels,
                               Engine::AudioDevice::FileSampleRate, problem);
    // A file that cannot be measured fails the command even though the run itself succeeded and
    // its lines are already out.
    if (!levels)
    {
        fmt::print(stderr, "lumo sim: {}\n", problem);
        return ExitCode::JobFailed;
    }
    // Peak and RMS are printed in decibels relative to full scale, where full scale is 0 and
    // quieter sound is negative; half of full amplitude is about -6.0 dBFS. Length and levels are
    // rounded to one decimal, so 12.34 s prints as 12.3 s.
    PrintLine(
        fmt::format("Audio: {:.1f} s written to {}; peak {:.1f} dBFS, RMS {:.1f} dBFS, {} samples at full "
                    "scale.",
                    levels->Seconds, i_Options.AudioFile->string(), Engine::PcmLevels::Dbfs(levels->Peak),
                    Engine::PcmLevels::Dbfs(levels->Rms), levels->ClippedSamples));
    return ExitCode::Success;
}
} // namespace

ExitCode RunSimCommand(Arguments i_Arguments)
{
    std::variant<Sim::SimOptions, std::string> parsed = Sim::ParseSimArguments(i_Arguments);
    if (const std::string* const problem = std::get_if<std::string>(&parsed))
        return BadCommandLine("sim", *problem);
    const Sim::SimOptions& options = std::get<Sim::SimOptions>(parsed);
    // Set before either kind of run starts. The setup for a range of levels is not given the
    // address below, so this static call is what carries it there.
    OrvaneSDKSlim::AnalyticsManagerBase::SetCollectorUrlOverride(options.AnalyticsUrl);

    // Every line goes out as it happens, so a reader of a pipe sees each one when it is written.
    Sim::SimTracer::Sink trace;
    // JSON wins when --json and --trace are both given. In a single run --json alone also turns
    // the trace on, and with neither option the sink stays empty. The lambdas capture nothing, so
    // the sink depends on no local variable.
    if (options.Json)
        trace = [](const Sim::SimTraceLine& i_Line) { PrintLine(Sim::FormatTraceJson(i_Line)); };
    else if (options.Trace)
        trace = [](const Sim::SimTraceLine& i_Line) { PrintLine(Sim::FormatTraceText(i_Line)); };

    // A range is played by RunLevels with a setup of its own, and each path in this block returns,
    // so RunSim below is reached only without --levels.
    if (options.Levels)
    {
        // Copies the options a range of levels needs. An option that is not copied does not reach
        // RunLevels through the setup, so a new one meant for both kinds of run has to be added
        // here as well as to the options RunSim receives.
        Sim::SimLevelRunSetup setup;
        setup.AssetsFolder = options.AssetsFolder;
        setup.FirstLevel = options.Levels->First;
        setup.LastLevel = options.Levels->Last;
        setup.LevelFile = options.LevelFile;
        setup.Bot = options.Bot;
        setup.Seed = options.Seed;
        setup.FrameTime = options.FrameTime;
        // Bounds each level rather than the whole range, and comes from --frames or --seconds.
        setup.FrameLimit = options.GivenFrameCount();
        setup.FreshLevels = options.FreshLevels;
        setup.DataFolder = options.DataFolder;
        setup.DummyAds = options.DummyAds;
        setup.RemoteConfig = options.RemoteConfig;
        setup.AdNetwork = options.AdNetwork;
        setup.WatchAds = options.WatchAds;
        setup.AudioFile = options.AudioFile;
        setup.ClaimVideo = options.ClaimVideo;
        // The JSON lines carry the trace only when it was asked for; the level lines always.
        setup.Trace = options.Trace ? trace : Sim::SimTracer::Sink();
        // Level lines come through the callback while the range is being played, not from the
        // result afterwards. The callback holds a reference to options, which outlives the call.
        const Sim::SimLevelRunResult levels =
            Sim::RunLevels(setup,
                           [&options](const Sim::SimLevelResult& i_Level) {
                               PrintLine(options.Json ? Sim::FormatLevelResultJson(i_Level)
                                                      : Sim::FormatLevelResultText(i_Level));
                           });
        // Succeeded speaks of the range as a whole; a level the bot loses is a result line and not
        // a failure.
        if (!levels.Succeeded)
        {
            fmt::print(stderr, "lumo sim: {}\n", levels.Problem);
            return ExitCode::JobFailed;
        }
        return ReportAudioFile(options);
    }

    const Sim::SimRunResult result = Sim::RunSim(options, trace);
    if (!result.Succeeded)
    {
        fmt::print(stderr, "lumo sim: {}\n", result.Problem);
        return ExitCode::JobFailed;
    }
    // Printed only after a run that succeeded. The trace lines have gone out during RunSim, so the
    // summary follows them, and the audio figures come last.
    PrintLine(options.Json ? Sim::FormatSummaryJson(result.Summary) : Sim::FormatSummaryText(result.Summary));
    return ReportAudioFile(options);
}

} // namespace Lumo::App
