#pragma once
// Fits a directional light's shadow map to what a camera sees: the camera's view up to a shadow
// distance is boxed in the light's own axes, widened towards the light so that casters outside
// the view (a wall behind the camera) still throw their shadow into it, and its corner snapped
// to whole texels so the shadow's edges keep still while the camera moves.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace Lumo::Engine
{

class Camera;

struct ShadowFit
{
    glm::mat4 LightViewProjection{1.0f}; // world to the map's clip space, for the depth pass
    glm::mat4 ShadowMatrix{1.0f};        // world to map texture coordinates and depth in [0, 1]

    static ShadowFit ForView(const Camera& i_Camera, glm::vec3 i_LightDirection, float i_ShadowDistance,
                             float i_CasterReach, int i_Resolution);
};

} // namespace Lumo::Engine
