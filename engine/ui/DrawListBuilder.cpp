/*
 * Places each visible graphic's cached geometry on screen, keeping the walk's order as the drawing
 * order. The walk's clips are registered first, so that an element's clip number can be translated
 * to the list's own. Tint, texture and matrix are then worked out once per element and shared by
 * its quads.
 */
#include "engine/ui/DrawListBuilder.h"

#include "engine/core/Transform.h"
#include "engine/ui/AlphaBitmap.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <glm/mat4x4.hpp>
#include <vector>

namespace Lumo::Engine
{

void BuildDrawList(const CanvasWalk& i_Walk, UiDrawList& o_List)
{
    const std::span<const UiRect> clips = i_Walk.Clips();
    // The walk must hold at least one clip, as the first one gives the screen size.
    o_List.Reset(clips.front().Size);
    // AddClip() merges equal neighbours, so walk clips A, B, B map to 0, 1, 1.
    std::vector<std::uint32_t> clipIndex(clips.size(), 0);
    for (std::size_t i = 1; i < clips.size(); ++i)
        clipIndex[i] = o_List.AddClip(clips[i]);

    for (const CanvasElement& element : i_Walk.Elements())
    {
        Graphic& graphic = *element.Target;
        Color tint = graphic.DrawnColor();
        tint.a *= element.Alpha;
        // Tested before Geometry(), so an invisible graphic costs no rebuild.
        if (tint.a <= 0.0f)
            continue;
        const GraphicGeometry& geometry = graphic.Geometry(element.LocalRect, element.PixelScale);
        if (geometry.Quads.empty())
            continue;

        const std::uint32_t texture =
            geometry.Texture == UiTextureKind::Picture && geometry.Picture != nullptr
                ? o_List.AddTexture(*geometry.Picture)
                : o_List.AddTexture(geometry.Texture, geometry.TexturePath, geometry.Bitmap);
        glm::vec2 uvScale(1.0f);
        if (geometry.Texture == UiTextureKind::Coverage && geometry.Bitmap != nullptr)
            uvScale = 1.0f / glm::vec2(static_cast<float>(geometry.Bitmap->Width()),
                                       static_cast<float>(geometry.Bitmap->Height()));
        const UiRect& clip = clips[element.Clip];

        // The screen is the overlay's x and y: only those rows of the matrix are needed.
        const glm::mat4& toWorld = element.Rect->GetTransform().LocalToWorldMatrix();
        // glm stores columns: 0 and 1 are the local axes, 3 the translation. Local z is 0, so
        // column 2 drops out.
        const glm::vec2 xAxis(toWorld[0]);
        const glm::vec2 yAxis(toWorld[1]);
        const glm::vec2 origin(toWorld[3]);

        UiQuad quad;
        quad.Tint = tint;
        quad.Desaturation = graphic.DrawnDesaturation();
        quad.Texture = texture;
        quad.Clip = clipIndex[element.Clip];
        for (const LocalQuad& local : geometry.Quads)
        {
            glm::vec2 low(0.0f);
            glm::vec2 high(0.0f);
            for (std::size_t c = 0; c < 4; ++c)
            {
                const glm::vec2 position = origin + xAxis * local.Position[c].x + yAxis * local.Position[c].y;
                quad.Corners[c] = {position, local.Uv[c] * uvScale};
                // The first corner starts the box; starting from (0, 0) would stretch it to the
                // screen origin.
                low = c == 0 ? position : glm::min(low, position);
                high = c == 0 ? position : glm::max(high, position);
            }
            // A rotated quad's box can overlap the clip where the quad itself does not; it is kept
            // and left to the scissor.
            if (!UiRect::FromMinMax(low, high).Overlaps(clip))
                continue;
            o_List.AddQuad(quad);
        }
    }
}

} // namespace Lumo::Engine
