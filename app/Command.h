#pragma once
// One subcommand of the `lumo` executable. Each subcommand parses its own arguments (everything
// after its name), prints its own help and reports errors on standard error in one sentence.

#include "app/ExitCode.h"

#include <span>
#include <string_view>

namespace Lumo::App
{

using Arguments = std::span<const std::string_view>;

struct Command
{
    std::string_view Name;
    std::string_view Summary;
    std::string_view Usage; // printed by `lumo help NAME` and `lumo NAME --help`
    ExitCode (*Run)(Arguments i_Arguments);
};

// True when the arguments ask for help (`--help` or `-h` anywhere before a `--`).
bool WantsHelp(Arguments i_Arguments);

// Prints "lumo NAME: MESSAGE" on standard error and answers BadCommandLine.
ExitCode BadCommandLine(std::string_view i_Command, std::string_view i_Message);

ExitCode RunPlayCommand(Arguments i_Arguments);
ExitCode RunShotCommand(Arguments i_Arguments);
ExitCode RunSimCommand(Arguments i_Arguments);
ExitCode RunPrefsCommand(Arguments i_Arguments);
ExitCode RunValidateCommand(Arguments i_Arguments);
ExitCode RunToolCommand(Arguments i_Arguments);
ExitCode RunBenchCommand(Arguments i_Arguments);
ExitCode RunEventsCommand(Arguments i_Arguments);

extern const std::string_view PlayUsage;
extern const std::string_view ShotUsage;
extern const std::string_view SimUsage;
extern const std::string_view PrefsUsage;
extern const std::string_view ValidateUsage;
extern const std::string_view ToolUsage;
extern const std::string_view BenchUsage;
extern const std::string_view EventsUsage;

} // namespace Lumo::App
