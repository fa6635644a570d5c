#pragma once
// The layout rectangle of an interface element, kept beside the object's Transform (which the
// engine fixes as the one pose of every object). The Transform stays the single source of the
// element's pose: rotation and scale live only there, and the element's local position is written
// there from the anchors, so world positions, re-parenting and transform tweens work on interface
// objects as on any other.
//
// The rectangle follows the usual anchor model. In the parent's rectangle, the anchors (fractions
// of the parent's size) give an anchor area; the element's size is the anchor area's size plus
// SizeDelta; the pivot (a fraction of the element's own size) sits at AnchoredPosition from the
// point of the anchor area that the pivot fractions pick. The local rectangle has the pivot at
// its origin.
//
// Consistency: AnchoredPosition is what a parent's resize keeps. A change of the Transform's local
// x and y from outside (a transform tween, SetParent keeping the world position) is taken over on
// the next access as a new AnchoredPosition. Accessors bring the Transform up to date; the canvas
// passes do it for every element once a frame.
//
// Screen points: interface canvases are screen overlays whose world space is the screen in pixels
// (origin bottom-left, y up), so the screen point of a world point is its x and y.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace Lumo::Engine
{

class CanvasGroup;
class Graphic;
class LayoutStrip;
class RectMask;
class Reflector;

enum class RectAxis
{
    Horizontal,
    Vertical
};

class RectTransform final : public Component
{
public:
    glm::vec2 AnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(glm::vec2 i_Anchor) { SetAnchors(i_Anchor, m_AnchorMax); }
    glm::vec2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(glm::vec2 i_Anchor) { SetAnchors(m_AnchorMin, i_Anchor); }
    void SetAnchors(glm::vec2 i_Min, glm::vec2 i_Max);
    glm::vec2 Pivot() const { return m_Pivot; }
    void SetPivot(glm::vec2 i_Pivot);
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 i_Position);
    glm::vec2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(glm::vec2 i_SizeDelta);

    // The rectangle in the element's local space (the pivot at the origin).
    UiRect Rect() const;
    glm::vec2 Size() const { return Rect().Size; }
    // Changes SizeDelta so that the rectangle gets this size with the current anchors.
    void SetSize(glm::vec2 i_Size);
    void SetSizeWithCurrentAnchors(RectAxis i_Axis, float i_Size);

    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> LocalCorners() const;
    std::array<glm::vec3, 4> WorldCorners() const;
    // The smallest screen rectangle holding the element's corners.
    UiRect ScreenBounds() const;

    // The local point under a screen point; none when the element is seen edge-on.
    std::optional<glm::vec2> ScreenToLocalPoint(glm::vec2 i_Screen) const;
    glm::vec2 LocalToScreenPoint(glm::vec2 i_Local) const;
    bool ContainsScreenPoint(glm::vec2 i_Screen) const;

    // The rectangle of the parent object, or null at the top of an interface tree.
    RectTransform* ParentRect() const;

    void Reflect(Reflector& io_Reflector);

private:
    friend class Graphic;
    friend class CanvasGroup;
    friend class RectMask;
    friend class LayoutStrip;
    friend class CanvasWalk;

    void Awake() override;

    // Brings the cached size and the Transform's local position up to date with the parent.
    void Sync() const;
    void SyncWith(const UiRect& i_ParentRect) const;
    UiRect RectWith(const UiRect& i_ParentRect) const
    {
        SyncWith(i_ParentRect);
        return LocalRect();
    }
    UiRect LocalRect() const { return {-m_Pivot * m_Size, m_Size}; }
    glm::vec2 AnchorSpan(const UiRect& i_ParentRect) const
    {
        return (m_AnchorMax - m_AnchorMin) * i_ParentRect.Size;
    }

    // The parts of the element on the same object, for the canvas passes (no look-up per frame).
    Graphic* AttachedGraphic() const { return m_Graphic.Get(); }
    CanvasGroup* AttachedGroup() const { return m_Group.Get(); }
    RectMask* AttachedMask() const { return m_Mask.Get(); }
    LayoutStrip* AttachedStrip() const { return m_Strip.Get(); }
    void Attach(Graphic& i_Graphic);
    void Attach(CanvasGroup& i_Group);
    void Attach(RectMask& i_Mask);
    void Attach(LayoutStrip& i_Strip);

    glm::vec2 m_AnchorMin{0.5f};
    glm::vec2 m_AnchorMax{0.5f};
    glm::vec2 m_Pivot{0.5f};
    mutable glm::vec2 m_AnchoredPosition{0.0f};
    glm::vec2 m_SizeDelta{100.0f};

    mutable glm::vec2 m_Size{100.0f};
    mutable glm::vec2 m_WrittenLocal{0.0f}; // the local x and y last written to the Transform
    mutable bool m_Synced = false;          // false: the stored AnchoredPosition wins over the Transform
    mutable const Transform* m_ParentTransform = nullptr;
    mutable Ref<RectTransform> m_ParentRect;

    Ref<Graphic> m_Graphic;
    Ref<CanvasGroup> m_Group;
    Ref<RectMask> m_Mask;
    Ref<LayoutStrip> m_Strip;
};

} // namespace Lumo::Engine
