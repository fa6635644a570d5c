#pragma once
// An SDL2 window with an OpenGL 3.3 core context whose functions libepoxy resolves. Offscreen, it
// runs on SDL's "offscreen" video driver (EGL, no X server), which is what tests, benchmarks and
// screenshots use. Owns the SDL video subsystem for its lifetime: the context, the window and the
// subsystem are released in that order when it dies.

#include <glm/vec2.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace Lumo::Engine
{

enum class GlWindowMode
{
    Visible,           // a real window; fails without a display
    Offscreen,         // SDL's offscreen driver, never a window on screen
    VisibleOrOffscreen // a window when a display is there (DISPLAY or WAYLAND_DISPLAY), else offscreen
};

struct GlWindowOptions
{
    int Width = 540;
    int Height = 960;
    std::string Title = "Lumo";
    GlWindowMode Mode = GlWindowMode::VisibleOrOffscreen;
    bool Resizable = true;
    bool VSync = true;
};

class GlWindow
{
public:
    // Whether an X11 or Wayland display is there to open a visible window on.
    static bool HasDisplay();

    // Null, with one sentence in o_Problem, when no window or context can be made.
    static std::unique_ptr<GlWindow> Create(const GlWindowOptions& i_Options, std::string& o_Problem);

    // Only Create can name the key, so every window comes from it.
    class Key
    {
        friend class GlWindow;
        Key() = default;
    };
    GlWindow(Key i_Key, SDL_Window* i_Window, void* i_Context, bool i_Offscreen);

    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // Size in screen coordinates (what pointer events use).
    glm::ivec2 WindowSize() const;
    // Size of the framebuffer in pixels; larger than WindowSize on high-dpi screens.
    glm::ivec2 DrawableSize() const;
    bool IsOffscreen() const { return m_Offscreen; }

    void MakeCurrent() const;
    void Swap() const;
    void SetTitle(const std::string& i_Title) const;

    SDL_Window* Native() const { return m_Window; }

private:
    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    bool m_Offscreen = false;
};

} // namespace Lumo::Engine
