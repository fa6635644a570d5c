/*
 * Accepts a source that is either a web address or an existing regular file, and stores its text
 * unchanged.
 */
#include "app/cli/RemoteConfigOption.h"

#include "framework/analytics/RemoteConfigFetch.h"

#include <filesystem>
#include <system_error>

namespace Lumo::App::Sim
{

CommandLineProblem ParseRemoteConfigValue(const std::string_view i_Value, std::string& o_Source)
{
    std::error_code error;
    // The address test comes first, so an address is not looked up on disk. With the error code, a
    // failed lookup counts as no file instead of throwing.
    if (!OrvaneSDKSlim::IsRemoteConfigAddress(i_Value) &&
        !std::filesystem::is_regular_file(std::filesystem::path(i_Value), error))
        return fmt::format(
            "--remote-config needs an http:// or https:// address or an existing file, not '{}'.", i_Value);
    o_Source = std::string(i_Value);
    return std::nullopt;
}

} // namespace Lumo::App::Sim
