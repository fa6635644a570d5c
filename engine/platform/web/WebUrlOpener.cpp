// The browser's way of opening an address: a new tab through window.open, with no way back to
// this page (noopener), after the same checks as on the desktop.

#include "engine/platform/UrlOpener.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(int, LumoOpenWindow, (const char* i_Url), {
    // With noopener the browser answers null even when the tab opened; only a refusal throws.
    try {
        window.open(UTF8ToString(i_Url), "_blank", "noopener,noreferrer");
        return 1;
    } catch (error) {
        console.warn("The address could not be opened: " + error);
        return 0;
    }
});
// clang-format on

namespace Lumo::Engine
{

bool OpenUrl(std::string_view i_Url)
{
    // The arguments are those the desktop's opener gets: the opener's name, then the address.
    return OpenUrl(i_Url, [](const std::span<const std::string> i_Arguments)
                   { return i_Arguments.size() == 2 && LumoOpenWindow(i_Arguments[1].c_str()) != 0; });
}

} // namespace Lumo::Engine
