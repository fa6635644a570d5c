#pragma once
// The exit codes every `lumo` subcommand answers with.

namespace Lumo::App
{

enum class ExitCode : int
{
    Success = 0,
    JobFailed = 1,
    BadCommandLine = 2
};

} // namespace Lumo::App
