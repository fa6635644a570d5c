/*
 * Takes a light's direction from its transform and keeps negative intensities out, by clamping in
 * the setter and by reporting a failure during reflection.
 */
#include "engine/render/Light.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Lumo::Engine
{

glm::vec3 Light::Direction() const
{
    return GetTransform().Forward();
}

void Light::SetIntensity(float i_Intensity)
{
    m_Intensity = std::max(i_Intensity, 0.0f);
}

Light* Light::Main(const Scene& i_Scene)
{
    for (Light* light : i_Scene.FindObjectsOfType<Light>())
        if (light->IsEnabled())
            return light;
    return nullptr;
}

void Light::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("m_Color", m_Color);
    io_Reflector.Field("m_Intensity", m_Intensity);
    io_Reflector.Field("m_Shadows", m_Shadows);
    // The negated comparison also catches NaN, for which >= is false; a plain < 0 test would let
    // it through.
    if (io_Reflector.Writes() && !(m_Intensity >= 0.0f))
        io_Reflector.Fail("expected m_Intensity of 0 or more");
}

} // namespace Lumo::Engine
