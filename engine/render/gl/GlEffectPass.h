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

struct GlFogParameters
{
    glm::vec3 Color{0.0f};
    glm::vec3 Packed{0.0f}; // start, 1 / (end - start), on
};

class GlEffectPass
{
public:
    GlEffectPass();

    void Draw(const EffectDrawList& i_List, const glm::mat4& i_ViewProjection, glm::vec3 i_CameraPosition,
              const GlFogParameters& i_Fog, GlTextureCache& io_Textures, RenderStats& io_Stats);

private:
    GlProgram m_Program;
    GLint m_ViewProjection;
    GLint m_CameraPosition;
    GLint m_FogColor;
    GLint m_Fog;
    GLint m_Additive;
    GlVertexArray m_VertexArray;
    GlBuffer m_Vertices;
};

} // namespace Lumo::Engine
