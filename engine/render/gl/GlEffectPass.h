#pragma once
// Draws one camera's effect list after the transparent meshes: the list's vertices streamed into
// one buffer, then each batch with its texture and blend (alpha or additive), depth-tested against
// the scene but writing no depth, and faded by the same distance fog as the meshes.

#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/GlProgram.h"

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace Lumo::Engine
{

class EffectDrawList;
class GlTextureCache;
struct RenderStats;

// Fog as the shaders take it: an amount linear in the depth along the view, clamped per pixel.
struct GlFogParameters
{
    glm::vec3 Color{0.0f};
    glm::vec4 DepthPlane{0.0f}; // world position to depth along the view
    glm::vec2 Ramp{0.0f};       // depth to fog amount: scale, offset; both zero without fog
};

class GlEffectPass
{
public:
    GlEffectPass();

    void Draw(const EffectDrawList& i_List, const glm::mat4& i_ViewProjection, const GlFogParameters& i_Fog,
              GlTextureCache& io_Textures, RenderStats& io_Stats);

private:
    GlProgram m_Program;
    GLint m_ViewProjection;
    GLint m_DepthPlane;
    GLint m_FogColor;
    GLint m_Fog;
    GLint m_Additive;
    GlVertexArray m_VertexArray;
    GlBuffer m_Vertices;
};

} // namespace Lumo::Engine
