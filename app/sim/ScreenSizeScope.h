#pragma once
// Sets the screen's size (and no dpi) for an off-screen run; the caller's size comes back after.

#include "engine/render/Screen.h"

#include <glm/vec2.hpp>

namespace Lumo::App::Sim
{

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
