#pragma once
// A graphic's quads in its own local space (the space of its RectTransform's rectangle) and the
// texture they sample. Graphics keep their geometry between frames and rebuild it only when
// their rectangle, the canvas scale or their content changed; the draw list builder only places
// it on screen and tints it.
//
// Texture coordinates are normalised for White, Image and Picture textures; for Coverage (glyph atlas)
// textures they are atlas pixels, so that an atlas may grow without invalidating its texts: the
// builder divides by the atlas size of the frame.

#include "engine/ui/DrawList.h"

#include <array>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace Lumo::Engine
{

class AlphaBitmap;
class ColorBitmap;

struct LocalQuad
{
    std::array<glm::vec2, 4> Position{};
    std::array<glm::vec2, 4> Uv{};
};

struct GraphicGeometry
{
    std::vector<LocalQuad> Quads;
    UiTextureKind Texture = UiTextureKind::White;
    const std::string* TexturePath = nullptr; // Image; owned by the graphic's sprite
    const AlphaBitmap* Bitmap = nullptr;      // Coverage; owned by the graphic's font
    const ColorBitmap* Picture = nullptr;     // Picture; owned by the graphic

    void Clear()
    {
        Quads.clear();
        Texture = UiTextureKind::White;
        TexturePath = nullptr;
        Bitmap = nullptr;
        Picture = nullptr;
    }
};

} // namespace Lumo::Engine
