// The `lumo` executable: finds the subcommand and hands it the rest of the command line.

#include "app/Command.h"
#include "engine/platform/StopSignals.h"

#include <array>
#include <cstdio>
#include <fmt/format.h>
#include <string_view>
#include <vector>

namespace Lumo::App
{
namespace
{

// The rows appear in the overview in this order. A new command needs only a row here to be found,
// listed and given help, but one that runs the game must also be added to the signal test in Run.
const std::array s_Commands = {
    Command{"play", "play the game in a window", PlayUsage, RunPlayCommand},
    Command{"sim", "boot the game headless and run it: frames, a script, a trace", SimUsage, RunSimCommand},
    Command{"shot", "draw one moment of the game off-screen into a PNG picture", ShotUsage, RunShotCommand},
    Command{"prefs", "list, read and change the preferences store", PrefsUsage, RunPrefsCommand},
    Command{"validate", "check every asset of the game and the references between them", ValidateUsage,
            RunValidateCommand},
    Command{"tool", "run a design-time builder over template files (bridge)", ToolUsage, RunToolCommand},
    Command{"bench", "measure a level's frame cost by phase, peak memory and rebuild cost", BenchUsage,
            RunBenchCommand},
    Command{"events", "list the analytics events waiting in a data folder's outbox", EventsUsage,
            RunEventsCommand},
};

// Names must match exactly, including case. The pointer leads into the static table, so it stays
// valid for the whole run.
const Command* FindCommand(std::string_view i_Name)
{
    for (const Command& command : s_Commands)
        if (command.Name == i_Name)
            return &command;
    return nullptr;
}

void PrintOverview()
{
    fmt::print("Lumo {} - a slow-motion street shooter for phones, with its engine and tools.\n\n"
               "Usage: lumo COMMAND [ARGUMENTS]\n       lumo --version\n       lumo help [COMMAND]\n\n"
               "Commands:\n",
               LUMO_VERSION);
    // Names are padded to ten characters; a longer one would push its summary out of the column.
    for (const Command& command : s_Commands)
        fmt::print("  {:<10} {}\n", command.Name, command.Summary);
    fmt::print("\nRun 'lumo COMMAND --help' for the arguments of a command.\n");
}

// Only the first word is looked at, and any after it are ignored. Asking for help without a name
// is a success, while running the program with no arguments at all prints the same overview but
// returns BadCommandLine.
ExitCode PrintHelp(Arguments i_Arguments)
{
    if (i_Arguments.empty())
    {
        PrintOverview();
        return ExitCode::Success;
    }
    const Command* command = FindCommand(i_Arguments.front());
    if (command == nullptr)
        return BadCommandLine("help", fmt::format("there is no command named '{}'.", i_Arguments.front()));
    fmt::print("{}", command->Usage);
    return ExitCode::Success;
}

ExitCode Run(Arguments i_Arguments)
{
    if (i_Arguments.empty())
    {
        PrintOverview();
        return ExitCode::BadCommandLine;
    }
    const std::string_view first = i_Arguments.front();
    const Arguments rest = i_Arguments.subspan(1);
    if (first == "--version")
    {
        fmt::print("lumo {}\n", LUMO_VERSION);
        return ExitCode::Success;
    }
    if (first == "--help" || first == "-h" || first == "help")
        return PrintHelp(rest);
    const Command* command = FindCommand(first);
    if (command == nullptr)
    {
        fmt::print(stderr, "lumo: '{}' is not a command; run 'lumo --help' for the list.\n", first);
        return ExitCode::BadCommandLine;
    }
    // Help is answered before the command sees its arguments, so "lumo play --level x --help"
    // prints the usage and never reports the level.
    if (WantsHelp(rest))
    {
        fmt::print("{}", command->Usage);
        return ExitCode::Success;
    }
    // The commands that run the game stop cleanly between frames on SIGINT and SIGTERM.
    if (command->Name == "sim" || command->Name == "shot" || command->Name == "bench" ||
        command->Name == "play")
        Engine::StopSignals::Install();
    return command->Run(rest);
}

} // namespace

// Scans up to the first "--". The arguments "a --help" give true, "a -- --help" give false.
bool WantsHelp(Arguments i_Arguments)
{
    for (const std::string_view argument : i_Arguments)
    {
        if (argument == "--")
            return false; // what follows is data (a key or a value), never an option
        if (argument == "--help" || argument == "-h")
            return true;
    }
    return false;
}

// Returns the exit code as well, so a caller can report and leave in one statement. The message
// goes to stderr and stays out of output that is piped on.
ExitCode BadCommandLine(std::string_view i_Command, std::string_view i_Message)
{
    fmt::print(stderr, "lumo {}: {}\n", i_Command, i_Message);
    return ExitCode::BadCommandLine;
}

} // namespace Lumo::App

int main(int argc, char** argv)
{
    // Skips the program's name. The views point into argv, which lasts as long as main.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // The command finishes first and its code is kept, but a received signal takes precedence:
    // SIGINT (2) gives 130 and SIGTERM (15) gives 143.
    const int exitCode = static_cast<int>(Lumo::App::Run(arguments));
    // A run stopped by a signal says so the way a shell does: 128 plus the signal's number.
    if (const int signal = Lumo::Engine::StopSignals::Received(); signal != 0)
        return 128 + signal;
    return exitCode;
}
