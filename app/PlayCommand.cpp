// `lumo play`: the game in a window. The run lives in app/play (PlayRun).

#include "app/Command.h"
#include "app/play/PlayRun.h"

#include <cstdio>
#include <fmt/format.h>
#include <string>
#include <variant>

namespace Lumo::App
{

// Parses the options, plays the game through one call to RunPlay that returns when the game is
// over, and turns its outcome into an exit code. Unless the player simply quit, the problem is
// also printed on standard error. A bad command line is answered before RunPlay is called, so no
// window opens for it.
const std::string_view PlayUsage =
    "Usage: lumo play [--level N] [--size WxH] [--seed S] [--data-dir DIR] [--dummy-ads] [--assets DIR]\n"
    "                 [--remote-config URL|FILE] [--ad-latency S] [--ad-no-fill R] [--ad-error R]\n"
    "                 [--ad-seed N] [--verbose]\n\n"
    "Opens a window and plays the game (scenes/main.json) with real frame times. The mouse is the\n"
    "finger; losing focus or minimising pauses the game. Close the window to quit.\n\n"
    "  --level N       start at level N instead of the highest level reached\n"
    "  --size WxH      the window's size in screen coordinates (default 540x960); it can be resized\n"
    "  --seed S        seed of the random generator (default: a new one from the clock each run, so\n"
    "                  generated worlds reshuffle; --verbose prints it)\n"
    "  --data-dir DIR  keep the preferences store in DIR (default: the player's data folder,\n"
    "                  $XDG_DATA_HOME/lumo or ~/.local/share/lumo)\n"
    "  --dummy-ads     a rewarded video counts as loaded, so a death offers a continue\n"
    "  --remote-config URL|FILE\n"
    "                  fetch the remote configuration (a JSON object of key -> value) from the\n"
    "                  address or the file at the start\n"
    "  --ad-latency S  the local ad network answers a load after S seconds (0 to 60)\n"
    "  --ad-no-fill R  share R of the loads find no ad (0 to 1)\n"
    "  --ad-error R    share R of the loads fail with the configured error code (0 to 1)\n"
    "  --ad-seed N     seed of the network's fill and error draws\n"
    "  --assets DIR    the game's assets (default: the folder 'assets' in the current folder)\n"
    "  --verbose       report how long each start-up step took, up to the first frame on screen\n\n"
    "Exits with 0 when the window is closed, 1 when the game cannot start, 2 for a bad command line\n"
    "or when there is no display.\n";

ExitCode RunPlayCommand(Arguments i_Arguments)
{
    std::variant<Sim::PlayOptions, std::string> parsed = Sim::ParsePlayArguments(i_Arguments);
    if (const std::string* const problem = std::get_if<std::string>(&parsed))
        return BadCommandLine("play", *problem);
    const Sim::PlayOptions& options = std::get<Sim::PlayOptions>(parsed);

    // Stays empty without --verbose and is passed on like that. Calling an empty std::function
    // throws std::bad_function_call, so whoever receives it has to test it first.
    std::function<void(std::string_view)> verbose;
    // The lines go to standard error with the same prefix as the problems, leaving standard output
    // unused.
    if (options.Verbose)
        verbose = [](const std::string_view i_Line) { fmt::print(stderr, "lumo play: {}\n", i_Line); };
    const Sim::PlayResult result = Sim::RunPlay(options, verbose);
    // There is no default case: an outcome not named here would leave the switch and be reported
    // as a failure with exit code 1, like Failed.
    switch (result.Outcome)
    {
    case Sim::PlayOutcome::Quit:
        return ExitCode::Success;
    // Having no display shares code 2 with a bad command line, so a script can tell it from a game
    // that failed to start, which answers 1.
    case Sim::PlayOutcome::NoDisplay:
        fmt::print(stderr, "lumo play: {}\n", result.Problem);
        return ExitCode::BadCommandLine;
    case Sim::PlayOutcome::Failed:
        break;
    }
    fmt::print(stderr, "lumo play: {}\n", result.Problem);
    return ExitCode::JobFailed;
}

} // namespace Lumo::App
