/*
 * Turns a sprite's pixel rectangle into texture coordinates, and checks its fields when the
 * reflector has written them.
 */
#include "engine/ui/Sprite.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Reflector.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

namespace Lumo::Engine
{

UvRect Sprite::Uv() const
{
    const glm::vec2 size = glm::max(TextureSize, glm::vec2(1.0f));
    // Texture rows count from the top, so the bottom edge is y plus height: [0, 0, 96, 96] in a
    // 1024 by 1024 texture gives (0, 0.09375) for the bottom left and (0.09375, 0) for the top
    // right.
    return {glm::vec2(Rect.x, Rect.y + Rect.w) / size, glm::vec2(Rect.x + Rect.z, Rect.y) / size};
}

void Sprite::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("m_Texture", Texture);
    io_Reflector.Field("m_TextureSize", TextureSize);
    io_Reflector.Field("m_Rect", Rect);
    io_Reflector.Field("m_Border", Border);
    if (!io_Reflector.Writes())
        return;
    // One chain, so at most one failure is reported, and the border is compared only with a
    // rectangle that has already passed its own test.
    if (AssetDatabase::NormalisePath(Texture).empty())
        io_Reflector.Fail("expected m_Texture to be a path inside the assets folder");
    else if (TextureSize.x < 1.0f || TextureSize.y < 1.0f)
        io_Reflector.Fail("expected m_TextureSize of at least one pixel on each side");
    else if (Rect.x < 0.0f || Rect.y < 0.0f || Rect.z <= 0.0f || Rect.w <= 0.0f ||
             Rect.x + Rect.z > TextureSize.x || Rect.y + Rect.w > TextureSize.y)
        io_Reflector.Fail("expected m_Rect [x, y, width, height] inside the texture, with a positive size");
    else if (glm::any(glm::lessThan(Border, glm::vec4(0.0f))) || Border.x + Border.z > Rect.z ||
             Border.y + Border.w > Rect.w)
        io_Reflector.Fail(
            "expected m_Border [left, bottom, right, top] of non-negative pixels within m_Rect");
}

} // namespace Lumo::Engine
