#pragma once
// Keeps a screen's content out of a tall phone's notch and home bar: on a screen narrower than
// m_MaxAspect (width over height) the stretched rectangle on this object is inset by m_Top and
// m_Bottom canvas units; on other screens it fills its parent. Re-checked when the screen's size
// changes, so a resized window follows.

#include "engine/core/Component.h"

#include <glm/vec2.hpp>

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::UI
{

class SafeArea : public Engine::Component
{
public:
    void Reflect(Engine::Reflector& io_Reflector);

    // The insets (bottom, top) for a screen of this size.
    glm::vec2 InsetsFor(glm::vec2 i_ScreenSize) const;

    float m_MaxAspect = 0.5f; // screens narrower than this are inset
    float m_Top = 90.0f;      // canvas units kept free at the top (the notch)
    float m_Bottom = 60.0f;   // canvas units kept free at the bottom (the home bar)

protected:
    void OnEnable() override;
    void Update() override;

private:
    void apply();

    glm::vec2 m_AppliedFor{0.0f};
};

} // namespace Lumo::Game::UI
