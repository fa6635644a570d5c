// `lumo sim`: runs the headless frame loop for a number of frames and reports how fast it went.

#include "app/Command.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/EngineSetup.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <fmt/format.h>
#include <string>

namespace Lumo::App
{

const std::string_view SimUsage =
    "Usage: lumo sim [--frames N] [--frame-time SECONDS]\n\n"
    "Runs the headless frame loop (no window, a virtual clock) for N frames\n"
    "(default 600) of SECONDS each (default 1/60) as fast as the machine allows,\n"
    "then prints the simulated time and the real time per frame.\n";

namespace
{
template <typename T> bool ParseNumber(std::string_view i_Text, T& o_Value)
{
    const char* end = i_Text.data() + i_Text.size();
    const auto [next, error] = std::from_chars(i_Text.data(), end, o_Value);
    return error == std::errc{} && next == end;
}
} // namespace

ExitCode RunSimCommand(Arguments i_Arguments)
{
    std::int64_t frames = 600;
    float frameTime = Engine::Engine::DefaultFrameTime;
    for (std::size_t i = 0; i < i_Arguments.size(); ++i)
    {
        const std::string_view option = i_Arguments[i];
        if (option != "--frames" && option != "--frame-time")
            return BadCommandLine("sim", fmt::format("'{}' is not an option of sim.", option));
        if (i + 1 == i_Arguments.size())
            return BadCommandLine("sim", fmt::format("{} needs a value.", option));
        const std::string_view value = i_Arguments[++i];
        if (option == "--frames" && (!ParseNumber(value, frames) || frames < 0))
            return BadCommandLine(
                "sim", fmt::format("--frames needs a whole number of at least 0, not '{}'.", value));
        if (option == "--frame-time" && (!ParseNumber(value, frameTime) || !(frameTime > 0.0f)))
            return BadCommandLine(
                "sim", fmt::format("--frame-time needs a positive number of seconds, not '{}'.", value));
    }

    Engine::Engine engine;
    Engine::AttachEngineSubsystems(engine);
    const auto start = std::chrono::steady_clock::now();
    engine.RunFrames(frames, frameTime);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    fmt::print("Ran {} frames of the empty headless loop: {:.3f} s of game time, {} physics steps, "
               "{:.2f} us of real time per frame.\n",
               frames, Engine::Time::GameTime(), engine.PhysicsStepCount(),
               frames > 0 ? elapsed.count() * 1e6 / static_cast<double>(frames) : 0.0);
    return ExitCode::Success;
}

} // namespace Lumo::App
