#include "app/sim/SimRun.h"

#include "app/sim/SimSession.h"
#include "app/sim/TemporaryFolder.h"
#include "engine/assets/EnumNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "framework/core/GameManagerBase.h"
#include "game/data/LevelData.h"
#include "game/managers/GameManager.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <functional>
#include <map>

namespace Lumo::App::Sim
{

namespace
{
template <typename T> bool ParseNumber(std::string_view i_Text, T& o_Value)
{
    const char* const end = i_Text.data() + i_Text.size();
    const auto [next, error] = std::from_chars(i_Text.data(), end, o_Value);
    return error == std::errc{} && next == end;
}

template <typename Enum> std::string NameOf(const Enum i_Value)
{
    const Engine::EnumNames::Entry* const entry =
        Engine::EnumNamesOf<Enum>().Find(static_cast<std::int64_t>(i_Value));
    return entry != nullptr ? std::string(entry->Name) : std::string();
}

using ValueParser = std::function<std::optional<std::string>(std::string_view, SimOptions&)>;

std::optional<std::string> ParseFrames(const std::string_view i_Value, SimOptions& io_Options)
{
    std::int64_t frames = 0;
    if (!ParseNumber(i_Value, frames) || frames < 0)
        return fmt::format("--frames needs a whole number of at least 0, not '{}'.", i_Value);
    io_Options.Frames = frames;
    return std::nullopt;
}

std::optional<std::string> ParseFrameTime(const std::string_view i_Value, SimOptions& io_Options)
{
    float seconds = 0.0f;
    if (!ParseNumber(i_Value, seconds) || !(seconds > 0.0f) || seconds > Engine::Time::MaximumDeltaTime())
        return fmt::format("--frame-time needs a number of seconds above 0 and at most {:.3f}, not '{}'.",
                           Engine::Time::MaximumDeltaTime(), i_Value);
    io_Options.FrameTime = seconds;
    return std::nullopt;
}

std::optional<std::string> ParseSeconds(const std::string_view i_Value, SimOptions& io_Options)
{
    double seconds = 0.0;
    if (!ParseNumber(i_Value, seconds) || !std::isfinite(seconds) || seconds < 0.0)
        return fmt::format("--seconds needs a number of seconds of at least 0, not '{}'.", i_Value);
    io_Options.Seconds = seconds;
    return std::nullopt;
}

std::optional<std::string> ParseLevel(const std::string_view i_Value, SimOptions& io_Options)
{
    std::int32_t level = 0;
    if (!ParseNumber(i_Value, level) || level < 1)
        return fmt::format("--level needs a level number of at least 1, not '{}'.", i_Value);
    io_Options.Level = level;
    return std::nullopt;
}

std::optional<std::string> ParseSeed(const std::string_view i_Value, SimOptions& io_Options)
{
    std::uint32_t seed = 0;
    if (!ParseNumber(i_Value, seed))
        return fmt::format("--seed needs a whole number from 0 to 4294967295, not '{}'.", i_Value);
    io_Options.Seed = seed;
    return std::nullopt;
}

ValueParser PathInto(std::optional<std::filesystem::path> SimOptions::*i_Field)
{
    return [i_Field](const std::string_view i_Value, SimOptions& io_Options) -> std::optional<std::string>
    {
        io_Options.*i_Field = std::filesystem::path(i_Value);
        return std::nullopt;
    };
}

const std::map<std::string_view, ValueParser>& ValueOptions()
{
    static const std::map<std::string_view, ValueParser> s_Options = {
        {"--frames", ParseFrames},
        {"--frame-time", ParseFrameTime},
        {"--seconds", ParseSeconds},
        {"--level", ParseLevel},
        {"--level-file", PathInto(&SimOptions::LevelFile)},
        {"--seed", ParseSeed},
        {"--script", PathInto(&SimOptions::Script)},
        {"--data-dir", PathInto(&SimOptions::DataFolder)},
        {"--assets",
         [](const std::string_view i_Value, SimOptions& io_Options) -> std::optional<std::string>
         {
             io_Options.AssetsFolder = std::filesystem::path(i_Value);
             return std::nullopt;
         }},
    };
    return s_Options;
}
} // namespace

std::int64_t SimOptions::FrameCount() const
{
    if (Frames)
        return *Frames;
    if (Seconds)
        return static_cast<std::int64_t>(std::ceil(*Seconds / static_cast<double>(FrameTime) - 1e-9));
    return DefaultFrames;
}

std::variant<SimOptions, std::string> ParseSimArguments(const std::span<const std::string_view> i_Arguments)
{
    SimOptions options;
    std::map<std::string_view, bool> seen;
    for (std::size_t i = 0; i < i_Arguments.size(); ++i)
    {
        std::string_view option = i_Arguments[i];
        std::optional<std::string_view> value;
        if (const std::size_t equals = option.find('=');
            option.starts_with("--") && equals != std::string_view::npos)
        {
            value = option.substr(equals + 1);
            option = option.substr(0, equals);
        }
        if (option == "--trace" || option == "--json")
        {
            if (value)
                return fmt::format("{} takes no value.", option);
            (option == "--trace" ? options.Trace : options.Json) = true;
            continue;
        }
        const auto parser = ValueOptions().find(option);
        if (parser == ValueOptions().end())
            return fmt::format("'{}' is not an option of sim.", i_Arguments[i]);
        if (seen[option])
            return fmt::format("{} is given twice.", option);
        seen[option] = true;
        if (!value)
        {
            if (i + 1 == i_Arguments.size())
                return fmt::format("{} needs a value.", option);
            value = i_Arguments[++i];
        }
        if (value->empty())
            return fmt::format("{} needs a value.", option);
        if (std::optional<std::string> problem = parser->second(*value, options))
            return *problem;
    }
    if (options.Frames && options.Seconds)
        return std::string("--frames and --seconds both say how long to run; give one of them.");
    if (options.Level && options.LevelFile)
        return std::string("--level and --level-file both choose the level; give one of them.");
    return options;
}

SimRunResult RunSim(const SimOptions& i_Options, const SimTracer::Sink& i_Trace)
{
    SimRunResult result;
    SimSetup setup;
    setup.AssetsFolder = i_Options.AssetsFolder;
    setup.Level = i_Options.Level;
    setup.LevelFile = i_Options.LevelFile;
    setup.Seed = i_Options.Seed;
    setup.FrameTime = i_Options.FrameTime;
    setup.Trace = i_Trace;
    if (i_Options.Script)
    {
        SimScriptLoad script = LoadSimScript(*i_Options.Script);
        if (!script.Problems.empty())
        {
            result.Problem = fmt::format("the script cannot be used: {}", script.Problems.front());
            if (script.Problems.size() > 1)
                result.Problem += fmt::format(" (and {} more)", script.Problems.size() - 1);
            result.Problem += ".";
            return result;
        }
        setup.Script = std::move(script.Script);
    }
    std::optional<TemporaryFolder> temporary;
    if (i_Options.DataFolder)
        setup.DataFolder = *i_Options.DataFolder;
    else
    {
        std::optional<TemporaryFolder> created = TemporaryFolder::Create("lumo-sim-data", result.Problem);
        if (!created)
            return result;
        temporary.emplace(std::move(*created));
        setup.DataFolder = temporary->Path();
    }

    std::unique_ptr<SimSession> session = SimSession::Boot(std::move(setup), result.Problem);
    if (session == nullptr)
        return result;
    const std::int64_t frames = i_Options.FrameCount();
    const auto start = std::chrono::steady_clock::now();
    if (!session->RunFrames(frames, result.Problem))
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
