#pragma once
// What the off-screen runs (`lumo shot`, `lumo bench --render`) draw into: a hidden window of the
// picture's size, with the screen taking that size for the run.

#include "engine/platform/desktop/GlWindow.h"
#include "engine/render/Screen.h"

#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace Lumo::App::Sim
{

// Null, with the problem in one sentence, when nothing can be drawn off-screen here.
std::unique_ptr<Engine::GlWindow> OpenOffscreenWindow(glm::ivec2 i_Size, const std::string& i_Title,
                                                      std::string& o_Problem);

// Sets the screen's size (and no dpi) for an off-screen run; the caller's size comes back after.
class ScreenSizeScope
{
public:
    explicit ScreenSizeScope(const glm::ivec2 i_Size)
        : m_Previous(Engine::Screen::Width(), Engine::Screen::Height()), m_PreviousDpi(Engine::Screen::Dpi())
    {
        Engine::Screen::SetSize(i_Size.x, i_Size.y);
        Engine::Screen::SetDpi(0.0f);
    }
    ScreenSizeScope(const ScreenSizeScope&) = delete;
    ScreenSizeScope& operator=(const ScreenSizeScope&) = delete;
    ~ScreenSizeScope()
    {
        Engine::Screen::SetSize(m_Previous.x, m_Previous.y);
        Engine::Screen::SetDpi(m_PreviousDpi);
    }

private:
    glm::ivec2 m_Previous;
    float m_PreviousDpi;
};

} // namespace Lumo::App::Sim
