/*
 * Turns a sprite and its display settings into quads with the ImageGeometry functions. Setters
 * store a value and mark the geometry dirty, which also empties it; the base class then calls
 * BuildGeometry() the next time the quads are asked for. Reflect() fills the fields without the
 * setters, so it applies their limits itself.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Reflector.h"
#include "engine/math/MathUtils.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Lumo::Engine
{

void Image::SetSprite(AssetRef<Sprite> i_Sprite)
{
    m_Sprite = std::move(i_Sprite);
    SetGeometryDirty();
}

void Image::SetType(ImageType i_Type)
{
    m_Type = i_Type;
    SetGeometryDirty();
}

void Image::SetFillMethod(FillMethod i_Method)
{
    m_FillMethod = i_Method;
    SetGeometryDirty();
}

void Image::SetFillOrigin(int i_Origin)
{
    m_FillOrigin = std::clamp(i_Origin, 0, 3);
    SetGeometryDirty();
}

void Image::SetFillAmount(float i_Amount)
{
    const float amount = Math::Clamp01(i_Amount);
    // Compared after clamping, so going from 1.2 to 1.5 leaves the amount at 1 and keeps the built
    // quads.
    if (amount == m_FillAmount)
        return;
    m_FillAmount = amount;
    SetGeometryDirty();
}

void Image::SetFillClockwise(bool i_Clockwise)
{
    m_FillClockwise = i_Clockwise;
    SetGeometryDirty();
}

void Image::SetPreserveAspect(bool i_Preserve)
{
    m_PreserveAspect = i_Preserve;
    SetGeometryDirty();
}

void Image::SetNativeSize()
{
    RectTransform* rect = Rect();
    // Without a sprite or a rectangle the current size stays.
    if (const Sprite* sprite = m_Sprite.Get(); sprite != nullptr && rect != nullptr)
        rect->SetSize(sprite->Size());
}

glm::vec2 Image::PreferredSize() const
{
    const Sprite* sprite = m_Sprite.Get();
    return sprite != nullptr ? sprite->Size() : Graphic::PreferredSize();
}

void Image::BuildGeometry(const UiRect& i_Rect, float, GraphicGeometry& o_Geometry)
{
    const Sprite* sprite = m_Sprite.Get();
    // Without a sprite the default texture area is used and the texture kind stays White, as
    // Clear() left it, so the image still produces quads.
    const UvRect uv = sprite != nullptr ? sprite->Uv() : UvRect{};
    if (sprite != nullptr)
    {
        o_Geometry.Texture = UiTextureKind::Image;
        // This points into the sprite, which must live as long as the geometry. SetSprite()
        // empties the geometry, so the old pointer is not kept after a change.
        o_Geometry.TexturePath = &sprite->Texture;
    }
    UiRect rect = i_Rect;
    const RectTransform* transform = Rect();
    // Sliced images are left out and fill the whole rectangle. For the others the pivot is passed
    // along with the sprite's size to fit the rectangle.
    if (m_PreserveAspect && sprite != nullptr && m_Type != ImageType::Sliced && transform != nullptr)
        rect = ImageGeometry::FitAspect(rect, sprite->Size(), transform->Pivot());

    switch (m_Type)
    {
    case ImageType::Simple:
        ImageGeometry::AppendSimple(rect, uv, o_Geometry.Quads);
        break;
    case ImageType::Sliced:
        // Slicing needs a sprite with a border; without either, the image is drawn as a simple
        // one.
        if (sprite != nullptr && sprite->HasBorder())
            ImageGeometry::AppendSliced(rect, uv, sprite->Size(), sprite->Border, o_Geometry.Quads);
        else
            ImageGeometry::AppendSimple(rect, uv, o_Geometry.Quads);
        break;
    case ImageType::Filled:
        // The fill needs only the rectangle and texture area, so it works without a sprite too.
        ImageGeometry::AppendFilled(rect, uv, m_FillMethod, m_FillOrigin, m_FillAmount, m_FillClockwise,
                                    o_Geometry.Quads);
        break;
    }
}

void Image::Reflect(Reflector& io_Reflector)
{
    ReflectGraphic(io_Reflector);
    io_Reflector.Field("m_Sprite", m_Sprite);
    io_Reflector.Field("m_Type", m_Type);
    io_Reflector.Field("m_FillMethod", m_FillMethod);
    io_Reflector.Field("m_FillOrigin", m_FillOrigin);
    io_Reflector.Field("m_FillAmount", m_FillAmount);
    io_Reflector.Field("m_FillClockwise", m_FillClockwise);
    io_Reflector.Field("m_PreserveAspect", m_PreserveAspect);
    // When the reflector only reads the fields, nothing has changed and the quads can stay.
    if (!io_Reflector.Writes())
        return;
    // Checked before the clamp, which would hide the bad value: an origin of 5 is reported and
    // then becomes 3. The fill amount is clamped without a report.
    if (m_FillOrigin < 0 || m_FillOrigin > 3)
        io_Reflector.Fail("expected m_FillOrigin from 0 to 3");
    m_FillOrigin = std::clamp(m_FillOrigin, 0, 3);
    m_FillAmount = Math::Clamp01(m_FillAmount);
    SetGeometryDirty();
}

} // namespace Lumo::Engine
