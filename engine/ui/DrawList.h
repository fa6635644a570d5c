#pragma once
// What the interface asks the renderer to draw in one frame: textured, tinted quads in drawing
// order (first drawn first), in screen pixels (origin bottom-left, y up), each with a scissor
// rectangle. Consecutive quads that share a texture and a scissor rectangle form a batch, which
// the renderer can draw with one call.
//
// Quads: corners in the order bottom-left, top-left, top-right, bottom-right for plain rectangles
// (filled shapes may repeat a corner); draw them as the triangles (0, 1, 2) and (0, 2, 3), without
// face culling. Texture coordinates run from the top-left corner of the image (v downwards), as
// image files and glyph bitmaps store their rows. The colour multiplies the texels;
// Desaturation (0..1) blends the result towards its grey (the disabled look of buttons).
//
// Textures: White is a plain white texel (untextured panels), Image an image file by its asset
// path, Coverage a glyph atlas whose single channel scales alpha (RGB white), Picture an RGBA bitmap
// the game fills at run time (video pictures).

#include "engine/math/Color.h"
#include "engine/ui/UiRect.h"

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <string>
#include <vector>

namespace Lumo::Engine
{

class AlphaBitmap;
class ColorBitmap;

enum class UiTextureKind : std::uint8_t
{
    White,
    Image,
    Coverage,
    Picture
};

struct UiTexture
{
    UiTextureKind Kind = UiTextureKind::White;
    std::string Path;                     // Image
    const AlphaBitmap* Bitmap = nullptr;  // Coverage: valid while the frame is drawn
    const ColorBitmap* Picture = nullptr; // Picture: valid while the frame is drawn
};

struct UiVertex
{
    glm::vec2 Position{0.0f};
    glm::vec2 Uv{0.0f};
};

struct UiQuad
{
    std::array<UiVertex, 4> Corners;
    Color Tint;
    float Desaturation = 0.0f;
    std::uint32_t Texture = 0; // index into Textures()
    std::uint32_t Clip = 0;    // index into Clips()
};

struct UiDrawBatch
{
    std::uint32_t Texture = 0;
    std::uint32_t Clip = 0;
    std::uint32_t FirstQuad = 0;
    std::uint32_t QuadCount = 0;
};

class UiDrawList
{
public:
    // Empties the list for a frame on a screen of this size; clip 0 becomes the whole screen and
    // texture 0 the white texel.
    void Reset(glm::vec2 i_ScreenSize);

    // The index of a texture, added on first use in this frame.
    // White, Image or Coverage (a Picture takes the overload below).
    std::uint32_t AddTexture(UiTextureKind i_Kind, const std::string* i_Path, const AlphaBitmap* i_Bitmap);
    std::uint32_t AddTexture(const ColorBitmap& i_Picture);
    std::uint32_t AddClip(const UiRect& i_Clip);
    void AddQuad(const UiQuad& i_Quad);

    glm::vec2 ScreenSize() const { return m_ScreenSize; }
    std::span<const UiQuad> Quads() const { return m_Quads; }
    std::span<const UiDrawBatch> Batches() const { return m_Batches; }
    std::span<const UiTexture> Textures() const { return m_Textures; }
    std::span<const UiRect> Clips() const { return m_Clips; }

private:
    glm::vec2 m_ScreenSize{0.0f};
    std::vector<UiQuad> m_Quads;
    std::vector<UiDrawBatch> m_Batches;
    std::vector<UiTexture> m_Textures;
    std::vector<UiRect> m_Clips;
};

} // namespace Lumo::Engine
