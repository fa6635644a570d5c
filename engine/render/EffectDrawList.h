#pragma once
// What the scene's effects (particle systems, line renderers, text placed in the world) ask the
// renderer to draw in one frame, after the opaque geometry: triangles in world space with a colour
// per vertex, grouped in batches that share a texture and a blend mode. Effects write their
// camera-facing geometry for one camera, so the list is rebuilt per camera.
//
// Textures: White is a plain white texel (lines, flat sprites), SoftDisc a round particle with a
// soft rim (texture coordinates 0..1 over the quad), Coverage a glyph atlas whose single channel
// scales alpha (v downwards from the bitmap's top row, as the interface's glyphs).

#include "engine/math/Color.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace Lumo::Engine
{

class AlphaBitmap;

enum class EffectTexture : std::uint8_t
{
    White,
    SoftDisc,
    Coverage
};

enum class EffectBlend : std::uint8_t
{
    Alpha,   // colour over what is behind, by the alpha
    Additive // light added to what is behind (muzzle flashes, sparks, fire)
};

struct EffectVertex
{
    glm::vec3 Position{0.0f};
    glm::vec2 Uv{0.0f};
    Color Tint;
};

struct EffectBatch
{
    EffectTexture Texture = EffectTexture::White;
    EffectBlend Blend = EffectBlend::Alpha;
    const AlphaBitmap* Bitmap = nullptr; // Coverage: valid while the frame is drawn
    std::uint32_t FirstVertex = 0;
    std::uint32_t VertexCount = 0; // a multiple of three: a triangle list
};

class EffectDrawList
{
public:
    void Clear()
    {
        m_Vertices.clear();
        m_Batches.clear();
    }

    // Appends one triangle to the last batch when it has the same texture, blend and bitmap, or
    // to a new batch.
    void AddTriangle(const EffectVertex& i_A, const EffectVertex& i_B, const EffectVertex& i_C, EffectTexture i_Texture,
                     EffectBlend i_Blend, const AlphaBitmap* i_Bitmap = nullptr)
    {
        if (m_Batches.empty() || m_Batches.back().Texture != i_Texture || m_Batches.back().Blend != i_Blend ||
            m_Batches.back().Bitmap != i_Bitmap)
            m_Batches.push_back({i_Texture, i_Blend, i_Bitmap, static_cast<std::uint32_t>(m_Vertices.size()), 0});
        m_Vertices.push_back(i_A);
        m_Vertices.push_back(i_B);
        m_Vertices.push_back(i_C);
        m_Batches.back().VertexCount += 3;
    }

    // A quad as two triangles: corners in order around its rim.
    void AddQuad(const EffectVertex& i_A, const EffectVertex& i_B, const EffectVertex& i_C, const EffectVertex& i_D,
                 EffectTexture i_Texture, EffectBlend i_Blend, const AlphaBitmap* i_Bitmap = nullptr)
    {
        AddTriangle(i_A, i_B, i_C, i_Texture, i_Blend, i_Bitmap);
        AddTriangle(i_A, i_C, i_D, i_Texture, i_Blend, i_Bitmap);
    }

    std::span<const EffectVertex> Vertices() const { return m_Vertices; }
    std::span<const EffectBatch> Batches() const { return m_Batches; }
    bool Empty() const { return m_Vertices.empty(); }

private:
    std::vector<EffectVertex> m_Vertices;
    std::vector<EffectBatch> m_Batches;
};

} // namespace Lumo::Engine
