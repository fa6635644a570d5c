#pragma once
// A directional light (the sun of a level): it shines along its transform's forward axis with a
// colour and an intensity, and may cast the scene's shadows. The light rig of a level turns it.

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <glm/vec3.hpp>

namespace Lumo::Engine
{

class Reflector;

class Light final : public Component
{
public:
    Color GetColor() const { return m_Color; }
    void SetColor(Color i_Color) { m_Color = i_Color; }
    // Multiplies the colour; 0 switches the light's contribution off.
    float Intensity() const { return m_Intensity; }
    void SetIntensity(float i_Intensity);
    bool CastsShadows() const { return m_Shadows; }
    void SetCastsShadows(bool i_Cast) { m_Shadows = i_Cast; }

    // The unit direction the light travels in (world space).
    glm::vec3 Direction() const;

    // The first light active and enabled in the scene, or null: the one light the renderer uses.
    static Light* Main(const Scene& i_Scene);

    void Reflect(Reflector& io_Reflector);

private:
    Color m_Color = Color::White();
    float m_Intensity = 1.0f;
    bool m_Shadows = true;
};

} // namespace Lumo::Engine
