/*
 * Checks an address and, if it passes, hands it to a spawner as the single argument of the
 * desktop's opener. UrlRefusal makes the whole decision and returns the reason as text, which
 * OpenUrl logs before answering false without spawning anything.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/core/Log.h"

#include <array>

namespace Lumo::Engine
{
namespace
{

constexpr std::array<std::string_view, 3> k_AllowedSchemes = {"http://", "https://", "market://"};

bool StartsWithNoCase(std::string_view i_Text, std::string_view i_Prefix)
{
    if (i_Text.size() < i_Prefix.size())
        return false;
    for (std::size_t index = 0; index < i_Prefix.size(); ++index)
    {
        const char letter = i_Text[index];
        const char lower = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
        if (lower != i_Prefix[index])
            return false;
    }
    return true;
}

} // namespace

std::optional<std::string> UrlRefusal(std::string_view i_Url)
{
    if (i_Url.empty())
        return "the address is empty";
    for (const char letter : i_Url)
    {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as a control
        // character; unsigned it is 195 and passes.
        const auto code = static_cast<unsigned char>(letter);
        if (code < 0x20 || code == 0x7F)
            return "the address holds a control character";
        if (code == ' ')
            return "the address holds a space";
    }
    for (const std::string_view scheme : k_AllowedSchemes)
        if (StartsWithNoCase(i_Url, scheme))
        {
            if (i_Url.size() == scheme.size())
                return "the address names nothing after its scheme";
            return std::nullopt;
        }
    return "only http, https and market addresses are opened";
}

bool OpenUrl(std::string_view i_Url, const ProcessSpawner& i_Spawn)
{
    if (const std::optional<std::string> refusal = UrlRefusal(i_Url))
    {
        // The address itself may be long or hostile; the log gets its length, not its text.
        Log::Warning("OpenUrl: refused an address of {} characters: {}", i_Url.size(), *refusal);
        return false;
    }
    // Owned strings, since the spawner takes std::string arguments and the view need not be
    // zero-terminated.
    const std::array<std::string, 2> arguments = {std::string(k_DesktopUrlOpener), std::string(i_Url)};
    return i_Spawn(arguments);
}

} // namespace Lumo::Engine
