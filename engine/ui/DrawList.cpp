/*
 * Collects one frame's quads and groups them into batches as they arrive. Reset() must run before
 * anything is added: it seeds texture 0, the fallback of AddTexture(), and clip 0, without which
 * AddClip() would read the back of an empty vector. Callers obtain texture and clip indices first,
 * then pass quads carrying them to AddQuad(); the indices hold only until the next Reset().
 */
#include "engine/ui/DrawList.h"

namespace Lumo::Engine
{

void UiDrawList::Reset(glm::vec2 i_ScreenSize)
{
    m_ScreenSize = i_ScreenSize;
    m_Quads.clear();
    m_Batches.clear();
    m_Textures.clear();
    m_Clips.clear();
    m_Textures.push_back(UiTexture{});
    m_Clips.push_back(UiRect{glm::vec2(0.0f), i_ScreenSize});
}

std::uint32_t UiDrawList::AddTexture(UiTextureKind i_Kind, const std::string* i_Path,
                                     const AlphaBitmap* i_Bitmap)
{
    // White, or a request without its path or bitmap, gets texture 0.
    if (i_Kind == UiTextureKind::White || (i_Kind == UiTextureKind::Image && i_Path == nullptr) ||
        (i_Kind == UiTextureKind::Coverage && i_Bitmap == nullptr) || i_Kind == UiTextureKind::Picture)
        return 0;
    // Newest first: an element's quads share one texture, and so do neighbouring texts.
    for (std::size_t i = m_Textures.size(); i-- > 0;)
    {
        const UiTexture& texture = m_Textures[i];
        if (texture.Kind != i_Kind)
            continue;
        // Bitmaps match by address, image files by path text.
        if (i_Kind == UiTextureKind::Coverage ? texture.Bitmap == i_Bitmap : texture.Path == *i_Path)
            return static_cast<std::uint32_t>(i);
    }
    UiTexture added;
    added.Kind = i_Kind;
    if (i_Kind == UiTextureKind::Image)
        added.Path = *i_Path;
    else
        added.Bitmap = i_Bitmap;
    m_Textures.push_back(std::move(added));
    return static_cast<std::uint32_t>(m_Textures.size() - 1);
}

std::uint32_t UiDrawList::AddTexture(const ColorBitmap& i_Picture)
{
    for (std::size_t i = m_Textures.size(); i-- > 0;)
        if (m_Textures[i].Kind == UiTextureKind::Picture && m_Textures[i].Picture == &i_Picture)
            return static_cast<std::uint32_t>(i);
    UiTexture added;
    added.Kind = UiTextureKind::Picture;
    added.Picture = &i_Picture;
    m_Textures.push_back(std::move(added));
    return static_cast<std::uint32_t>(m_Textures.size() - 1);
}

std::uint32_t UiDrawList::AddClip(const UiRect& i_Clip)
{
    // Only the latest clip is compared, so A, B, A gives three entries.
    if (m_Clips.back() == i_Clip)
        return static_cast<std::uint32_t>(m_Clips.size() - 1);
    m_Clips.push_back(i_Clip);
    return static_cast<std::uint32_t>(m_Clips.size() - 1);
}

void UiDrawList::AddQuad(const UiQuad& i_Quad)
{
    const auto index = static_cast<std::uint32_t>(m_Quads.size());
    m_Quads.push_back(i_Quad);
    if (!m_Batches.empty())
    {
        UiDrawBatch& last = m_Batches.back();
        // Only the last batch may grow, since joining an earlier one would change the drawing
        // order. Textures 1, 1, 2, 1 under one clip give three batches, starting at quads 0, 2 and
        // 3.
        if (last.Texture == i_Quad.Texture && last.Clip == i_Quad.Clip)
        {
            ++last.QuadCount;
            return;
        }
    }
    m_Batches.push_back({i_Quad.Texture, i_Quad.Clip, index, 1});
}

} // namespace Lumo::Engine
