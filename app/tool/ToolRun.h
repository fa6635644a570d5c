#pragma once
// A whole `lumo tool` run: the builder named first, the options, every file built and written
// back. Kept apart from the executable so that tests run it in-process; the command prints what
// it answers.

#include "app/ExitCode.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::App::Tool
{

struct ToolRunResult
{
    ExitCode Code = ExitCode::Success;
    std::vector<std::string> Lines;    // one per file built, for standard output
    std::vector<std::string> Problems; // one sentence each: the bad command line or a file not built
};

// The names of the builders, for the help text and for messages.
std::string BuilderNames();

// Runs the builder over the files; a file that cannot be built is left as it was and the others
// are still built.
ToolRunResult RunTool(std::span<const std::string_view> i_Arguments);

} // namespace Lumo::App::Tool
