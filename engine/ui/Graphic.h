#pragma once
// Base of the interface elements that draw something (images, texts). A graphic has a colour
// (what fades and colour tweens drive), a tint that buttons set for their pressed or disabled
// looks (multiplied with the colour, so a button can fade while it is tinted), a desaturation for
// the greyed-out look, and a flag saying whether it takes the pointer. It needs a RectTransform on
// its object; one graphic per object. A graphic may share a UiMaterial whose "_Desaturate" adds to
// its own desaturation.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/ColorTarget.h"
#include "engine/ui/GraphicGeometry.h"
#include "engine/ui/UiRect.h"

#include <glm/vec2.hpp>
#include <memory>

namespace Lumo::Engine
{

class RectTransform;
class UiMaterial;
class Reflector;

class Graphic : public Component, public ColorTarget
{
public:
    Color GetColor() const override { return m_Color; }
    void SetColor(const Color& i_Color) override { m_Color = i_Color; }
    ObjectHandle ColorOwner() const override { return Handle(); }
    // Only the alpha of the colour (fades).
    void SetAlpha(float i_Alpha) { m_Color.a = i_Alpha; }

    // Multiplies the colour; set by the selectable (button) that uses this graphic.
    Color Tint() const { return m_Tint; }
    void SetTint(const Color& i_Tint) { m_Tint = i_Tint; }
    Color DrawnColor() const;
    // 0 draws the colours as they are, 1 all grey; kept within [0, 1].
    float Desaturation() const { return m_Desaturation; }
    void SetDesaturation(float i_Amount);
    // The material shared with other graphics (null: none); set at run time, not stored.
    const std::shared_ptr<UiMaterial>& Material() const { return m_Material; }
    void SetMaterial(std::shared_ptr<UiMaterial> i_Material) { m_Material = std::move(i_Material); }
    // What the draw list uses: the larger of the own desaturation and the material's, within [0, 1].
    float DrawnDesaturation() const;

    // Whether the element takes the pointer (and blocks what lies below it).
    bool IsRaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool i_Target) { m_RaycastTarget = i_Target; }

    RectTransform* Rect() const;
    // The size the content would like (a sprite's pixel size, a text's extent); layout strips
    // that control their children's sizes use it. The base answers the current size.
    virtual glm::vec2 PreferredSize() const;

    // The quads for this rectangle and canvas scale, rebuilt only when something changed.
    const GraphicGeometry& Geometry(const UiRect& i_Rect, float i_PixelScale);
    void SetGeometryDirty()
    {
        m_GeometryDirty = true;
        m_Geometry.Clear();
    }

protected:
    Graphic() = default;
    void Awake() override;

    virtual void BuildGeometry(const UiRect& i_Rect, float i_PixelScale, GraphicGeometry& o_Geometry) = 0;
    void ReflectGraphic(Reflector& io_Reflector);

private:
    Color m_Color = Color::White();
    Color m_Tint = Color::White();
    float m_Desaturation = 0.0f;
    std::shared_ptr<UiMaterial> m_Material;
    bool m_RaycastTarget = true;
    mutable Ref<RectTransform> m_Rect;

    GraphicGeometry m_Geometry;
    UiRect m_GeometryRect;
    float m_GeometryScale = 0.0f;
    bool m_GeometryDirty = true;
};

} // namespace Lumo::Engine
