/*
 * Holds what graphics share: the link to their rectangle, the values they are tinted with and
 * their cached quads. Geometry() calls the derived class's BuildGeometry() only when the cache is
 * stale. Colour, tint and desaturation stay outside that cache, so a fade rebuilds nothing.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/Reflector.h"
#include "engine/math/MathUtils.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMaterial.h"

#include <algorithm>

namespace Lumo::Engine
{

void Graphic::Awake()
{
    if (RectTransform* rect = Rect())
        rect->Attach(*this);
}

RectTransform* Graphic::Rect() const
{
    // While there is no rectangle each call looks again, so one added later is still found.
    if (m_Rect.IsNull())
        m_Rect = GetComponent<RectTransform>();
    return m_Rect.Get();
}

Color Graphic::DrawnColor() const
{
    return m_Color * m_Tint;
}

void Graphic::SetDesaturation(float i_Amount)
{
    m_Desaturation = Math::Clamp01(i_Amount);
}

float Graphic::DrawnDesaturation() const
{
    if (m_Material == nullptr)
        return m_Desaturation;
    // The larger wins, not the sum: 0.3 here and 0.8 in the material draw 0.8.
    return std::max(m_Desaturation, Math::Clamp01(m_Material->GetFloat(UiMaterial::k_Desaturate)));
}

glm::vec2 Graphic::PreferredSize() const
{
    const RectTransform* rect = Rect();
    return rect != nullptr ? rect->Size() : glm::vec2(0.0f);
}

const GraphicGeometry& Graphic::Geometry(const UiRect& i_Rect, float i_PixelScale)
{
    if (m_GeometryDirty || i_Rect != m_GeometryRect || i_PixelScale != m_GeometryScale)
    {
        m_Geometry.Clear();
        BuildGeometry(i_Rect, i_PixelScale, m_Geometry);
        m_GeometryRect = i_Rect;
        m_GeometryScale = i_PixelScale;
        m_GeometryDirty = false;
    }
    return m_Geometry;
}

void Graphic::ReflectGraphic(Reflector& io_Reflector)
{
    io_Reflector.Field("m_Color", m_Color);
    io_Reflector.Field("m_RaycastTarget", m_RaycastTarget);
    io_Reflector.Field("m_Desaturation", m_Desaturation);
    // Field() reaches the member without SetDesaturation(), so the clamp is repeated here.
    if (io_Reflector.Writes())
    {
        m_Desaturation = Math::Clamp01(m_Desaturation);
        m_GeometryDirty = true;
    }
}

} // namespace Lumo::Engine
