#pragma once
// --remote-config URL|FILE: the remote configuration document a run fetches at its start, from an
// http:// or https:// address or from a file that must exist. Shared by `lumo sim` and `lumo play`.

#include "app/cli/CommandLine.h"

#include <string>
#include <string_view>

namespace Lumo::App::Sim
{

CommandLineProblem ParseRemoteConfigValue(std::string_view i_Value, std::string& o_Source);

} // namespace Lumo::App::Sim
