// The `lumo` commands that need a window, a GL context or the desktop's tools, as the browser
// build's Node program answers them: with one sentence saying that they are not part of it.

#include "app/Command.h"

namespace Lumo::App
{

namespace
{
ExitCode NotInThisBuild(const std::string_view i_Command)
{
    return BadCommandLine(i_Command,
                          "this command is not part of the browser build; use the desktop build's lumo.");
}
constexpr std::string_view k_Usage =
    "This command is not part of the browser build; use the desktop build's lumo.\n";
} // namespace

const std::string_view PlayUsage = k_Usage;
const std::string_view ShotUsage = k_Usage;
const std::string_view ValidateUsage = k_Usage;
const std::string_view ToolUsage = k_Usage;

ExitCode RunPlayCommand(Arguments /*i_Arguments*/)
{
    return NotInThisBuild("play");
}
ExitCode RunShotCommand(Arguments /*i_Arguments*/)
{
    return NotInThisBuild("shot");
}
ExitCode RunValidateCommand(Arguments /*i_Arguments*/)
{
    return NotInThisBuild("validate");
}
ExitCode RunToolCommand(Arguments /*i_Arguments*/)
{
    return NotInThisBuild("tool");
}

} // namespace Lumo::App
