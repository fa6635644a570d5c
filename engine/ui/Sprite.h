#pragma once
// A picture for interface images: a rectangle of a texture (an image file of the assets, usually
// an atlas of many sprites) and the borders that stay unstretched when the sprite is drawn
// sliced (panels with rounded corners). A sprite asset is a JSON file of these fields:
//
//   { "m_Texture": "textures/ui.png", "m_TextureSize": [1024, 1024],
//     "m_Rect": [0, 0, 96, 96], "m_Border": [24, 24, 24, 24] }
//
// The rectangle is in texture pixels from the image's top-left corner (x, y, width, height); the
// border is in pixels, in the order left, bottom, right, top. One sprite pixel is one canvas unit
// at native size.

#include "engine/ui/UiRect.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace Lumo::Engine
{

class Reflector;

// Texture coordinates of a rectangle's bottom-left and top-right corners (v runs downwards).
struct UvRect
{
    glm::vec2 BottomLeft{0.0f, 1.0f};
    glm::vec2 TopRight{1.0f, 0.0f};

    // The coordinates of a point given as fractions (0..1 from the bottom-left) of the rectangle.
    glm::vec2 At(glm::vec2 i_Fraction) const { return BottomLeft + (TopRight - BottomLeft) * i_Fraction; }
};

struct Sprite
{
    std::string Texture;
    glm::vec2 TextureSize{1.0f};
    glm::vec4 Rect{0.0f, 0.0f, 1.0f, 1.0f};
    glm::vec4 Border{0.0f};

    glm::vec2 Size() const { return {Rect.z, Rect.w}; }
    UvRect Uv() const;
    bool HasBorder() const { return Border != glm::vec4(0.0f); }

    void Reflect(Reflector& io_Reflector);
};

} // namespace Lumo::Engine
