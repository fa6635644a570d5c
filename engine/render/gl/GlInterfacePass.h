#pragma once
// Draws the interface's draw list over the whole framebuffer: quads in screen pixels of the list's
// screen size (scaled to the framebuffer when they differ), one call per batch under its scissor
// rectangle, alpha-blended, no depth, no face culling. Fully transparent quads (hit areas, faded
// panels) are left out: blending them changes no pixel, and a software rasteriser would still pay
// for every one they cover.

#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/GlProgram.h"

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace Lumo::Engine
{

class GlTextureCache;
class UiDrawList;
struct RenderStats;

class GlInterfacePass
{
public:
    GlInterfacePass();

    void Draw(const UiDrawList& i_List, glm::ivec2 i_FramebufferSize, GlTextureCache& io_Textures,
              RenderStats& io_Stats);

private:
    struct Vertex
    {
        glm::vec2 Position;
        glm::vec2 Uv;
        std::array<float, 4> Color;
        float Desaturation;
    };

    // The quads of one batch that show, as they lie in the vertex buffer.
    struct Run
    {
        std::uint32_t FirstQuad = 0;
        std::uint32_t QuadCount = 0;
    };

    void EnsureIndices(std::size_t i_QuadCount);

    GlProgram m_Program;
    GLint m_ScreenSize;
    GlVertexArray m_VertexArray;
    GlBuffer m_Vertices;
    GlBuffer m_Indices;
    GlSampler m_Clamped; // images repeat on meshes, but an interface image must not bleed its far edge
    std::size_t m_IndexQuads = 0;
    std::vector<Vertex> m_Scratch;
    std::vector<Run> m_Runs; // one per batch of the list
};

} // namespace Lumo::Engine
