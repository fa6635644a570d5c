/*
 * Builds the image's geometry from a shared bitmap and remembers the bitmap size it used. The
 * setters always mark the geometry dirty, while TextureUpdated does so only when the size differs,
 * so a run of same-sized pictures causes no rebuild.
 */
#include "engine/ui/RawImage.h"

#include "engine/assets/Reflector.h"
#include "engine/ui/ColorBitmap.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace Lumo::Engine
{

void RawImage::SetTexture(std::shared_ptr<ColorBitmap> i_Texture)
{
    m_Texture = std::move(i_Texture);
    SetGeometryDirty();
}

void RawImage::SetPreserveAspect(const bool i_Preserve)
{
    m_PreserveAspect = i_Preserve;
    SetGeometryDirty();
}

void RawImage::TextureUpdated()
{
    const int width = m_Texture != nullptr ? m_Texture->Width() : 0;
    const int height = m_Texture != nullptr ? m_Texture->Height() : 0;
    // After a build without a picture the remembered size is 0 by 0, so a first 640 by 360 picture
    // triggers a rebuild.
    if (width != m_BuiltWidth || height != m_BuiltHeight)
        SetGeometryDirty();
}

void RawImage::Reflect(Reflector& io_Reflector)
{
    ReflectGraphic(io_Reflector);
    io_Reflector.Field("m_PreserveAspect", m_PreserveAspect);
}

void RawImage::BuildGeometry(const UiRect& i_Rect, float, GraphicGeometry& o_Geometry)
{
    const bool hasPicture = m_Texture != nullptr && m_Texture->Width() > 0 && m_Texture->Height() > 0;
    m_BuiltWidth = hasPicture ? m_Texture->Width() : 0;
    m_BuiltHeight = hasPicture ? m_Texture->Height() : 0;
    UiRect rect = i_Rect;
    if (hasPicture)
    {
        o_Geometry.Texture = UiTextureKind::Picture;
        // The geometry gets a bare pointer; m_Texture keeps the bitmap alive, and SetTexture marks
        // the geometry dirty when it changes.
        o_Geometry.Picture = m_Texture.get();
        const RectTransform* transform = Rect();
        if (m_PreserveAspect && transform != nullptr)
            rect = ImageGeometry::FitAspect(
                rect, glm::vec2(static_cast<float>(m_BuiltWidth), static_cast<float>(m_BuiltHeight)),
                transform->Pivot());
    }
    ImageGeometry::AppendSimple(rect, UvRect{}, o_Geometry.Quads);
}

} // namespace Lumo::Engine
