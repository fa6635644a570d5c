/*
 * Builds an orthographic projection for a light around the stretch of a camera's view that
 * receives shadows. Eight view corners measured along the light's axes give a box, which is then
 * stretched in depth, squared and aligned to texels. The depth pass matrix is derived from the
 * lookup matrix, so what is drawn and what is sampled agree.
 */
#include "engine/render/gl/ShadowFit.h"

#include "engine/render/Camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>

namespace Lumo::Engine
{

ShadowFit ShadowFit::ForView(const Camera& i_Camera, glm::vec3 i_LightDirection, float i_ShadowDistance,
                             float i_CasterReach, int i_Resolution)
{
    const glm::vec3 forward = glm::normalize(i_LightDirection);
    // Within about 8 degrees of vertical the light is nearly parallel to Y and their cross product
    // shrinks towards zero, so X takes over.
    const glm::vec3 helper = std::abs(forward.y) > 0.99f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 right = glm::normalize(glm::cross(helper, forward));
    const glm::vec3 up = glm::cross(forward, right);

    const float nearDistance = i_Camera.NearClipPlane();
    const float farDistance = std::clamp(i_ShadowDistance, nearDistance + 0.01f, i_Camera.FarClipPlane());
    glm::vec3 low(INFINITY);
    glm::vec3 high(-INFINITY);
    for (const float distance : {nearDistance, farDistance})
        for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1)})
        {
            const glm::vec3 world = i_Camera.ViewportToWorldPoint(glm::vec3(corner, distance));
            const glm::vec3 light(glm::dot(world, right), glm::dot(world, up), glm::dot(world, forward));
            low = glm::min(low, light);
            high = glm::max(high, light);
        }
    // Forward points away from the light, so lowering the minimum extends the box towards it.
    low.z -= i_CasterReach;

    // Square texels, and a corner on the texel grid.
    const float side = std::max(high.x - low.x, high.y - low.y);
    // One texel to spare, so that the snapped square still covers the box.
    const float texel = side / static_cast<float>(std::max(i_Resolution - 1, 1));
    const glm::vec2 centre = (glm::vec2(low) + glm::vec2(high)) * 0.5f;
    const glm::vec2 corner = glm::floor((centre - side * 0.5f) / texel) * texel;
    // For a side of 102.3 and 1024 texels, a texel is 0.1 and the square 102.4 wide: flooring
    // moves the corner by less than the 0.1 gained.
    const float sideSnapped = texel * static_cast<float>(std::max(i_Resolution, 2));

    // World to [0, 1] on every axis of the map.
    glm::mat4 toMap(1.0f);
    const glm::vec3 scale(1.0f / sideSnapped, 1.0f / sideSnapped, 1.0f / (high.z - low.z));
    const glm::vec3 origin(corner, low.z);
    for (int column = 0; column < 3; ++column)
    {
        // glm indexes the column first, so each light axis fills a row.
        toMap[column][0] = right[column] * scale.x;
        toMap[column][1] = up[column] * scale.y;
        toMap[column][2] = forward[column] * scale.z;
    }
    toMap[3] = glm::vec4(-origin * scale, 1.0f);

    ShadowFit fit;
    fit.ShadowMatrix = toMap;
    glm::mat4 clip(1.0f);
    // Stretches [0, 1] to OpenGL's [-1, 1] as 2x - 1.
    clip[0][0] = clip[1][1] = clip[2][2] = 2.0f;
    clip[3] = glm::vec4(-1.0f, -1.0f, -1.0f, 1.0f);
    fit.LightViewProjection = clip * toMap;
    return fit;
}

} // namespace Lumo::Engine
