/*
 * Turns the sim command line into SimOptions and plays one headless run from them. A static option
 * table hands each value to a small parser that stores it or returns a one-sentence problem;
 * ParseSimArguments then checks the options against each other and fills in what they imply.
 * RunSim copies them into a SimSetup, prepares the script and data folder, boots a session, runs
 * the frames and reads the summary while the session still lives.
 */
#include "app/sim/SimRun.h"

#include "app/cli/AdNetworkOptions.h"
#include "app/cli/CommandLine.h"
#include "app/cli/RemoteConfigOption.h"
#include "app/cli/TemporaryFolder.h"
#include "app/harness/AdWatcher.h"
#include "app/harness/SimBot.h"
#include "app/harness/SimSession.h"
#include "engine/assets/EnumNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "framework/core/GameManagerBase.h"
#include "game/data/LevelData.h"
#include "game/managers/GameManager.h"

#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <functional>

namespace Lumo::App::Sim
{

namespace
{
// A value without an entry in the name table gives an empty string, which the text summary prints
// as "none".
template <typename Enum> std::string NameOf(const Enum i_Value)
{
    const Engine::EnumNames::Entry* const entry =
        Engine::EnumNamesOf<Enum>().Find(static_cast<std::int64_t>(i_Value));
    return entry != nullptr ? std::string(entry->Name) : std::string();
}

using ValueParser = OptionTable<SimOptions>::ValueParser;

// Returns nullopt for an accepted value and the problem otherwise; the options are written only on
// success. Zero frames is allowed, which is why RunSim guards its average against dividing by
// zero.
std::optional<std::string> ParseFrames(const std::string_view i_Value, SimOptions& io_Options)
{
    std::int64_t frames = 0;
    if (CommandLineProblem problem =
            ParseWholeNumber<std::int64_t>("--frames", i_Value, 0, MaximumFrames, frames))
        return problem;
    io_Options.Frames = frames;
    return std::nullopt;
}

std::optional<std::string> ParseFrameTime(const std::string_view i_Value, SimOptions& io_Options)
{
    float seconds = 0.0f;
    // The negated comparison also refuses NaN, for which seconds > 0 is false just as it is for
    // zero and negative numbers.
    if (!ParseNumber(i_Value, seconds) || !(seconds > 0.0f) || seconds > Engine::Time::MaximumDeltaTime())
        return fmt::format("--frame-time needs a number of seconds above 0 and at most {:.3f}, not '{}'.",
                           Engine::Time::MaximumDeltaTime(), i_Value);
    io_Options.FrameTime = seconds;
    return std::nullopt;
}

// Keeps the seconds as given; GivenFrameCount turns them into frames later, because a --frame-time
// further along the command line still changes the result.
std::optional<std::string> ParseSeconds(const std::string_view i_Value, SimOptions& io_Options)
{
    double seconds = 0.0;
    if (CommandLineProblem problem = ParseSecondsValue("--seconds", i_Value, seconds))
        return problem;
    io_Options.Seconds = seconds;
    return std::nullopt;
}

std::optional<std::string> ParseBot(const std::string_view i_Value, SimOptions& io_Options)
{
    // The bot made here only proves that the name exists and is dropped at once; RunSim makes the
    // one that plays, with the run's seed.
    if (SimBot::Create(i_Value) == nullptr)
        return fmt::format("there is no bot named '{}' (available bots: {}).", i_Value,
                           fmt::join(SimBot::Names(), ", "));
    io_Options.Bot = std::string(i_Value);
    return std::nullopt;
}

// "A-B" with 1 <= A <= B, or a single level "A".
std::optional<std::string> ParseLevels(const std::string_view i_Value, SimOptions& io_Options)
{
    SimOptions::LevelRange range;
    if (CommandLineProblem problem = ParseLevelRangeValue(i_Value, range.First, range.Last))
        return problem;
    io_Options.Levels = range;
    return std::nullopt;
}

// Makes the parser for an optional path field. The lambda holds the member pointer by value, so it
// stays valid after this call returns. AssetsFolder is a plain path, so it has its own lambda in
// the table.
ValueParser PathInto(std::optional<std::filesystem::path> SimOptions::*i_Field)
{
    return [i_Field](const std::string_view i_Value, SimOptions& io_Options) -> std::optional<std::string>
    {
        io_Options.*i_Field = std::filesystem::path(i_Value);
        return std::nullopt;
    };
}

const OptionTable<SimOptions>& Options()
{
    // Built on the first call and then shared. The lambda lets AddAdNetworkOptions add its entries
    // before the table becomes const.
    static const OptionTable<SimOptions> s_Options = []
    {
        OptionTable<SimOptions> table = {
            {{"--trace", &SimOptions::Trace},
             {"--json", &SimOptions::Json},
             {"--fresh-levels", &SimOptions::FreshLevels},
             {"--dummy-ads", &SimOptions::DummyAds},
             {"--watch-ads", &SimOptions::WatchAds},
             {"--claim-video", &SimOptions::ClaimVideo}},
            {
                {"--frames", ParseFrames},
                {"--frame-time", ParseFrameTime},
                {"--seconds", ParseSeconds},
                {"--level", [](const std::string_view i_Value, SimOptions& io_Options)
                 { return ParseLevelValue(i_Value, io_Options.Level); }},
                {"--level-file", PathInto(&SimOptions::LevelFile)},
                {"--seed", [](const std::string_view i_Value, SimOptions& io_Options)
                 { return ParseSeedValue(i_Value, io_Options.Seed); }},
                {"--script", PathInto(&SimOptions::Script)},
                {"--bot", ParseBot},
                {"--levels", ParseLevels},
                {"--data-dir", PathInto(&SimOptions::DataFolder)},
                {"--audio-file", PathInto(&SimOptions::AudioFile)},
                {"--analytics-url",
                 [](const std::string_view i_Value, SimOptions& io_Options) -> std::optional<std::string>
                 {
                     io_Options.AnalyticsUrl = std::string(i_Value);
                     return std::nullopt;
                 }},
                {"--remote-config", [](const std::string_view i_Value, SimOptions& io_Options)
                 { return ParseRemoteConfigValue(i_Value, io_Options.RemoteConfig); }},
                {"--assets",
                 [](const std::string_view i_Value, SimOptions& io_Options) -> std::optional<std::string>
                 {
                     io_Options.AssetsFolder = std::filesystem::path(i_Value);
                     return std::nullopt;
                 }},
            }};
        AddAdNetworkOptions(table);
        return table;
    }();
    return s_Options;
}
} // namespace

std::int64_t SimOptions::FrameCount() const
{
    return GivenFrameCount().value_or(DefaultFrames);
}

std::optional<std::int64_t> SimOptions::GivenFrameCount() const
{
    if (Frames)
        return *Frames;
    // Rounds up, so part of a frame counts as a whole one: 0.51 s at 1/60 s is 30.6 and gives 31
    // frames. Subtracting 1e-9 keeps a rounding error just above a whole number from costing an
    // extra frame.
    if (Seconds)
        return static_cast<std::int64_t>(std::ceil(*Seconds / static_cast<double>(FrameTime) - 1e-9));
    return std::nullopt;
}

std::variant<SimOptions, std::string> ParseSimArguments(const std::span<const std::string_view> i_Arguments)
{
    SimOptions options;
    if (CommandLineProblem problem = ParseOptions(i_Arguments, "sim", Options(), options))
        return *problem;
    // The checks between options start once all are parsed, so their order on the command line
    // makes no difference; the first conflict found is the one reported.
    if (options.Frames && options.Seconds)
        return std::string("--frames and --seconds both say how long to run; give one of them.");
    // Bounds the quotient before GivenFrameCount casts it to an integer, and holds --seconds to
    // the same limit as --frames.
    if (options.Seconds && *options.Seconds / static_cast<double>(options.FrameTime) > MaximumFrames)
        return fmt::format("--seconds {} at --frame-time {} makes more than the {} frames a run may have.",
                           *options.Seconds, options.FrameTime, MaximumFrames);
    if (options.Level && options.LevelFile)
        return std::string("--level and --level-file both choose the level; give one of them.");
    // Has to stay ahead of the last step of this function, which itself sets Levels beside a
    // LevelFile; checked afterwards, that combination would be refused.
    if (options.Levels && (options.Level || options.LevelFile || options.Script))
        return std::string(
            "--levels plays its own levels with a bot; it takes no --level, --level-file or --script.");
    if (options.FreshLevels && !options.Levels)
        return std::string("--fresh-levels changes how --levels plays; give --levels A-B with it.");
    if (options.FreshLevels && options.DataFolder)
        return std::string("--fresh-levels gives every level a fresh store of its own, so it takes no "
                           "--data-dir; leave one of them out.");
    if (options.FreshLevels && options.AudioFile)
        return std::string("--audio-file records one session and --fresh-levels boots one for every level; "
                           "leave one of them out.");
    // Only a level range gets a default bot; in other runs an empty name stays empty.
    if (options.Levels && options.Bot.empty())
        options.Bot = "aim";
    // A bot on an outside level with nothing else to do plays it from its start to its end, the
    // way --levels plays the game's levels; a script or a length keeps the run of frames.
    if (options.LevelFile && !options.Bot.empty() && !options.Script && !options.Frames && !options.Seconds &&
        !options.Trace)
        options.Levels = SimOptions::LevelRange{};
    return options;
}

// Early returns leave Succeeded false; it turns true only at the end. Levels is not read here:
// this is one run of FrameCount() frames, whatever range the options hold.
SimRunResult RunSim(const SimOptions& i_Options, const SimTracer::Sink& i_Trace)
{
    SimRunResult result;
    SimSetup setup;
    setup.AssetsFolder = i_Options.AssetsFolder;
    setup.Level = i_Options.Level;
    setup.LevelFile = i_Options.LevelFile;
    setup.Seed = i_Options.Seed;
    setup.DummyAds = i_Options.DummyAds;
    setup.RemoteConfig = i_Options.RemoteConfig;
    setup.AdNetwork = i_Options.AdNetwork;
    setup.RemoteConfig = i_Options.RemoteConfig;
    setup.FrameTime = i_Options.FrameTime;
    setup.Trace = i_Trace;
    setup.AudioFile = i_Options.AudioFile;
    if (i_Options.Script)
    {
        // The script is read before the folder is made and the session booted, so one that cannot
        // be loaded ends the run before that work.
        std::optional<SimScript> script = LoadSimScriptForRun(*i_Options.Script, result.Problem);
        if (!script)
            return result;
        setup.Script = std::move(*script);
    }
    // Declared ahead of the session because locals are destroyed in reverse order: the session
    // ends first, and the folder holding its store goes after it.
    std::optional<TemporaryFolder> temporary;
    if (i_Options.DataFolder)
        setup.DataFolder = *i_Options.DataFolder;
    else
    {
        std::optional<TemporaryFolder> created = TemporaryFolder::Create("lumo-sim-data", result.Problem);
        if (!created)
            return result;
        // Moves ownership out of the inner scope; left in created, the folder would end with this
        // block, before the session boots.
        temporary.emplace(std::move(*created));
        setup.DataFolder = temporary->Path();
    }

    std::unique_ptr<SimSession> session = SimSession::Boot(std::move(setup), result.Problem);
    if (session == nullptr)
        return result;
    const std::int64_t frames = i_Options.FrameCount();
    // The clock starts after the boot, so booting does not count towards the time per frame.
    const auto start = std::chrono::steady_clock::now();
    const std::unique_ptr<SimBot> bot = SimBot::Create(i_Options.Bot, i_Options.Seed);
    // A script decides itself which rewarded videos it accepts; the ads shown are watched to their end.
    std::optional<AdWatcher> ads;
    if (i_Options.WatchAds)
        ads.emplace(false);
    if (!RunFramesWithBot(*session, bot.get(), frames, result.Problem, ads ? &*ads : nullptr))
        return result;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    SimSummary& summary = result.Summary;
    summary.Frames = Engine::Time::FrameCount();
    summary.SimulatedSeconds = Engine::Time::UnscaledTime();
    summary.GameSeconds = Engine::Time::GameTime();
    summary.PhysicsSteps = session->GetEngine().PhysicsStepCount();
    summary.Level = Game::Data::LevelData::Level();
    if (const Game::Managers::GameManager* const manager = Game::Managers::GameManager::Instance())
    {
        summary.GameState = NameOf(manager->GameState());
        summary.ExtraGameState = NameOf(manager->ExtraGameState());
    }
    // Averages over the requested frames: 600 frames in 0.3 s give 0.3 * 1e6 / 600 = 500 us.
    summary.MicrosecondsPerFrame = frames > 0 ? elapsed.count() * 1e6 / static_cast<double>(frames) : 0.0;
    result.Succeeded = true;
    return result;
}

std::string FormatSummaryText(const SimSummary& i_Summary)
{
    return fmt::format(
        "Ran {} frames ({:.3f} s simulated, {:.3f} s of game time, {} physics steps) at level {}: "
        "GameState {}, ExtraGameState {}; {:.2f} us of real time per frame.",
        i_Summary.Frames, i_Summary.SimulatedSeconds, i_Summary.GameSeconds, i_Summary.PhysicsSteps,
        i_Summary.Level, i_Summary.GameState.empty() ? "none" : i_Summary.GameState,
        i_Summary.ExtraGameState.empty() ? "none" : i_Summary.ExtraGameState, i_Summary.MicrosecondsPerFrame);
}

// Doubled braces are how fmt writes a literal brace. JsonString adds the quotes around the state
// names, so the format has none there; a missing state is an empty string here, not "none".
std::string FormatSummaryJson(const SimSummary& i_Summary)
{
    return fmt::format(
        R"({{"kind":"summary","frames":{},"simulatedSeconds":{},"gameSeconds":{},"physicsSteps":{},)"
        R"("level":{},"gameState":{},"extraGameState":{},"microsecondsPerFrame":{}}})",
        i_Summary.Frames, i_Summary.SimulatedSeconds, i_Summary.GameSeconds, i_Summary.PhysicsSteps,
        i_Summary.Level, JsonString(i_Summary.GameState), JsonString(i_Summary.ExtraGameState),
        i_Summary.MicrosecondsPerFrame);
}

} // namespace Lumo::App::Sim
