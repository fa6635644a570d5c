#pragma once
// The scene-wide look that belongs to no single object: the ambient light that fills shadows and
// the distance fog (which fades towards the drawing camera's background colour). One RenderSettings
// component in the persistent scene holds it; without one the defaults apply.

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Lumo::Engine
{

class Reflector;

struct RenderEnvironment
{
    Color AmbientColor{0.45f, 0.45f, 0.5f, 1.0f};
    bool Fog = true;
    // Distances from the camera where the fog starts and where it covers everything.
    float FogStart = 25.0f;
    float FogEnd = 90.0f;

    // Fog that ends before it starts fails the load.
    void Reflect(Reflector& io_Reflector);
};

class RenderSettings final : public Component
{
public:
    const RenderEnvironment& Environment() const { return m_Environment; }
    RenderEnvironment& Environment() { return m_Environment; }

    // The environment of the first active and enabled RenderSettings in the scene, or the defaults.
    static RenderEnvironment Current(const Scene& i_Scene);

    void Reflect(Reflector& io_Reflector);

private:
    RenderEnvironment m_Environment;
};

} // namespace Lumo::Engine
