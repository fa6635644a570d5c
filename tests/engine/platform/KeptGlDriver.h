#pragma once
// For tests whose code under test opens and closes its own off-screen windows: one small window
// kept open until the process ends keeps the OpenGL driver, and everything it set up for the
// process, loaded, so that the leak checker at exit never walks memory of an unloaded driver.

#include "engine/platform/desktop/GlWindow.h"
#include "engine/platform/desktop/PinLoadedLibraries.h"

#include <string>

namespace Lumo::Engine::Tests
{

// False when no off-screen window can be opened here (with the reason in o_Problem).
inline bool KeepGlDriverLoaded(std::string& o_Problem)
{
    // Never closed: the window stays reachable from here until the process ends.
    static GlWindow* s_Window = nullptr;
    static std::string s_Problem;
    if (s_Window == nullptr && s_Problem.empty())
    {
        s_Window =
            GlWindow::Create({64, 64, "kept", GlWindowMode::Offscreen, false, false}, s_Problem).release();
        if (s_Window != nullptr)
            PinLoadedLibraries();
    }
    o_Problem = s_Problem;
    return s_Window != nullptr;
}

} // namespace Lumo::Engine::Tests
