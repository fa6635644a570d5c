#include "engine/platform/desktop/GlWindow.h"

#include "engine/platform/desktop/PinLoadedLibraries.h"

#include <SDL.h>
#include <cstdlib>
#include <epoxy/gl.h>
#include <fmt/format.h>

namespace Lumo::Engine
{

namespace
{

bool WantsOffscreen(GlWindowMode i_Mode)
{
    switch (i_Mode)
    {
    case GlWindowMode::Visible:
        return false;
    case GlWindowMode::Offscreen:
        return true;
    case GlWindowMode::VisibleOrOffscreen:
        return !GlWindow::HasDisplay();
    }
    // Reached only by a value outside the enum, which counts as offscreen and so needs no display.
    return true;
}

} // namespace

bool GlWindow::HasDisplay()
{
    // Reads the environment only, so true does not promise that the display answers; a variable
    // that is set but empty counts as absent.
    const char* const x11 = std::getenv("DISPLAY");
    const char* const wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

std::unique_ptr<GlWindow> GlWindow::Create(const GlWindowOptions& i_Options, std::string& o_Problem)
{
    o_Problem.clear();
    if (i_Options.Width <= 0 || i_Options.Height <= 0)
    {
        o_Problem =
            fmt::format("A window of {}x{} pixels cannot be made.", i_Options.Width, i_Options.Height);
        return nullptr;
    }
    const bool offscreen = WantsOffscreen(i_Options.Mode);
    if (!offscreen && !HasDisplay())
    {
        o_Problem = "No display is available (neither DISPLAY nor WAYLAND_DISPLAY is set).";
        return nullptr;
    }
    // Offscreen outranks SDL_VIDEODRIVER from the environment; a visible window resets the hint so an
    // earlier offscreen window in this process does not leak its driver into it.
    if (offscreen)
    {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    else
    {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        o_Problem = fmt::format("SDL could not start its {} video driver: {}",
                                offscreen ? "offscreen" : "default", SDL_GetError());
        return nullptr;
    }

    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Stencil keeps overlapping shadows from darkening the ground twice; nothing uses
    // multisampling, which a software rasteriser pays for on every pixel.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (i_Options.Resizable)
    {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    SDL_Window* const window =
        SDL_CreateWindow(i_Options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         i_Options.Width, i_Options.Height, flags);
    if (window == nullptr)
    {
        o_Problem = fmt::format("SDL could not open a {}x{} OpenGL window: {}", i_Options.Width,
                                i_Options.Height, SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext const context = SDL_GL_CreateContext(window);
    if (context == nullptr)
    {
        o_Problem = fmt::format("No OpenGL 3.3 core context could be made: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto result = std::make_unique<GlWindow>(Key{}, window, context, offscreen);
    if (epoxy_gl_version() < 33)
    {
        o_Problem = fmt::format("The OpenGL context is version {}.{}, 3.3 is needed.",
                                epoxy_gl_version() / 10, epoxy_gl_version() % 10);
        return nullptr;
    }
    // The driver now loaded stays for the process: closing the last window would unload it with
    // what it set up once per process, which the leak checker would then blame on us.
    PinLoadedLibraries();
    // Offscreen there is nothing to wait for; a refused swap interval is not worth failing over.
    SDL_GL_SetSwapInterval(i_Options.VSync && !offscreen ? 1 : 0);
    return result;
}

GlWindow::GlWindow(Key /*i_Key*/, SDL_Window* i_Window, void* i_Context, bool i_Offscreen)
    : m_Window(i_Window), m_Context(i_Context), m_Offscreen(i_Offscreen)
{
}

GlWindow::~GlWindow()
{
    SDL_GL_MakeCurrent(m_Window, nullptr);
    SDL_GL_DeleteContext(m_Context);
    SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GlWindow::WindowSize() const
{
    glm::ivec2 size{0};
    SDL_GetWindowSize(m_Window, &size.x, &size.y);
    return size;
}

glm::ivec2 GlWindow::DrawableSize() const
{
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    return size;
}

// A context is current per thread, so this has to be called on the thread that will draw.
void GlWindow::MakeCurrent() const
{
    SDL_GL_MakeCurrent(m_Window, m_Context);
}

void GlWindow::Swap() const
{
    SDL_GL_SwapWindow(m_Window);
}

void GlWindow::SetTitle(const std::string& i_Title) const
{
    SDL_SetWindowTitle(m_Window, i_Title.c_str());
}

} // namespace Lumo::Engine
