#pragma once
// Opens a web address (terms and privacy pages) or a store page in the desktop's own opener.
// Only http, https and market addresses are opened, and never through a shell: the opener gets
// the address as its one argument, so nothing in it can run as a command. A refused address is
// logged with the reason and answered false.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Lumo::Engine
{

// Starts a program with its argument vector (program first); false when it cannot be started.
using ProcessSpawner = std::function<bool(std::span<const std::string> i_Arguments)>;

// "xdg-open", found on PATH.
inline constexpr std::string_view k_DesktopUrlOpener = "xdg-open";

// Why the address must not be opened, or nothing when it may.
std::optional<std::string> UrlRefusal(std::string_view i_Url);

// Hands the address to the desktop's opener.
bool OpenUrl(std::string_view i_Url);
// The same with another way of starting the opener (tests record the arguments).
bool OpenUrl(std::string_view i_Url, const ProcessSpawner& i_Spawn);

} // namespace Lumo::Engine
