// `lumo tool BUILDER FILE...`: runs a design-time builder over template files and writes each
// file back rebuilt. The run lives in app/tool, where tests drive it too.

#include "app/Command.h"
#include "app/tool/ToolRun.h"

#include <cstdio>
#include <fmt/format.h>

namespace Lumo::App
{

const std::string_view ToolUsage =
    "Usage: lumo tool BUILDER [--assets DIR] FILE...\n\n"
    "Runs a design-time builder over template files inside the assets folder DIR (default: the\n"
    "folder 'assets' in the current folder) and writes each file back with what it built, in the\n"
    "two-space JSON layout of the level files; a file the builder leaves as it was is not touched,\n"
    "so running it twice changes nothing.\n\n"
    "Builders:\n"
    "  bridge   lays the planks of every Bridge the file defines (Bridge::Build) and refits the\n"
    "           bridge's box collider\n\n"
    "Exits with 0 when every file was built, 1 when a file could not be (it is then left as it\n"
    "was; the others are still built), 2 for a bad command line.\n";

ExitCode RunToolCommand(Arguments i_Arguments)
{
    const Tool::ToolRunResult result = Tool::RunTool(i_Arguments);
    if (result.Code == ExitCode::BadCommandLine)
        return BadCommandLine("tool", result.Problems.front());
    for (const std::string& line : result.Lines)
        fmt::print("{}\n", line);
    std::fflush(stdout);
    for (const std::string& problem : result.Problems)
        fmt::print(stderr, "lumo tool {}: {}\n", i_Arguments.front(), problem);
    return result.Code;
}

} // namespace Lumo::App
