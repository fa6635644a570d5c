/*
 * Computes an element's size and local position from its parent's rectangle and keeps them in step
 * with the Transform. Reads of the size and position go through Sync, which brings the parents up
 * to date first and then calls SyncWith. Setters sync, change their field and sync again.
 * m_WrittenLocal and m_Synced let SyncWith tell its own last write from a move made elsewhere. The
 * corner and screen conversions build on the synced rectangle and the Transform's world matrix.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutStrip.h"
#include "engine/ui/RectMask.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

namespace Lumo::Engine
{

void RectTransform::Awake()
{
    // Parts awoken before this rectangle was added could not attach themselves.
    if (Graphic* graphic = GetComponent<Graphic>())
        Attach(*graphic);
    if (CanvasGroup* group = GetComponent<CanvasGroup>())
        Attach(*group);
    if (RectMask* mask = GetComponent<RectMask>())
        Attach(*mask);
    if (LayoutStrip* strip = GetComponent<LayoutStrip>())
        Attach(*strip);
}

void RectTransform::Attach(Graphic& i_Graphic)
{
    // Attaching the current graphic again is accepted silently; a different one is refused while
    // the current one exists. The other Attach overloads simply replace what they hold.
    if (Graphic* current = m_Graphic.Get(); current != nullptr && current != &i_Graphic)
    {
        Log::Error("interface: '{}' has more than one graphic; only the first is drawn",
                   GetGameObject().Name());
        return;
    }
    m_Graphic = &i_Graphic;
}

void RectTransform::Attach(CanvasGroup& i_Group)
{
    m_Group = &i_Group;
}

void RectTransform::Attach(RectMask& i_Mask)
{
    m_Mask = &i_Mask;
}

void RectTransform::Attach(LayoutStrip& i_Strip)
{
    m_Strip = &i_Strip;
}

RectTransform* RectTransform::ParentRect() const
{
    const Transform* parent = GetTransform().Parent();
    // Looks the rectangle up again when the parent changed or the cached one is gone. A parent
    // without a RectTransform leaves the cache null, so the look-up repeats on every call, which
    // also finds a rectangle added later.
    if (parent != m_ParentTransform || (parent != nullptr && m_ParentRect.IsNull()))
    {
        m_ParentTransform = parent;
        m_ParentRect = parent != nullptr ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
    }
    return m_ParentRect.Get();
}

void RectTransform::Sync() const
{
    // Rect syncs the parent in turn, so the call climbs to the top of the tree, where a default
    // UiRect takes the parent's place.
    const RectTransform* parent = ParentRect();
    SyncWith(parent != nullptr ? parent->Rect() : UiRect{});
}

void RectTransform::SyncWith(const UiRect& i_ParentRect) const
{
    // On one axis, a parent starting at -400 with size 800 and anchors 0.25 to 0.75 gives
    // anchorLow -200 and span 400; a SizeDelta of -100 makes the size 300. A pivot of 0.5 puts the
    // reference at 0, so an AnchoredPosition of 10 becomes local 10.
    const glm::vec2 anchorLow = i_ParentRect.Position + m_AnchorMin * i_ParentRect.Size;
    const glm::vec2 span = AnchorSpan(i_ParentRect);
    m_Size = span + m_SizeDelta;
    const glm::vec2 reference = anchorLow + span * m_Pivot;

    Transform& transform = GetTransform();
    const glm::vec3 local = transform.LocalPosition();
    const glm::vec2 localXY(local);
    // The exact comparison relies on the Transform returning the same x and y that were set.
    // Before the first sync, and after a load, the Transform's x and y are overwritten instead of
    // taken over.
    if (m_Synced && localXY != m_WrittenLocal)
    {
        // Moved from outside since the last write: that position is the element's position now.
        m_AnchoredPosition = localXY - reference;
        m_WrittenLocal = localXY;
        return;
    }
    const glm::vec2 desired = reference + m_AnchoredPosition;
    // Skips the write when nothing moved. The layout owns only x and y, so z is passed through.
    if (desired != localXY)
        transform.SetLocalPosition({desired, local.z});
    m_WrittenLocal = desired;
    m_Synced = true;
}

UiRect RectTransform::Rect() const
{
    Sync();
    return LocalRect();
}

glm::vec2 RectTransform::AnchoredPosition() const
{
    Sync();
    return m_AnchoredPosition;
}

void RectTransform::SetAnchoredPosition(glm::vec2 i_Position)
{
    // Takes over an outside move first; otherwise the Sync at the end would see that move and
    // replace the new value with it.
    Sync();
    if (m_AnchoredPosition == i_Position)
        return;
    m_AnchoredPosition = i_Position;
    Sync();
}

void RectTransform::SetAnchors(glm::vec2 i_Min, glm::vec2 i_Max)
{
    // Settles an outside move under the old anchors. AnchoredPosition is then kept, not
    // recomputed, so the element may shift as its reference point moves.
    Sync();
    if (m_AnchorMin == i_Min && m_AnchorMax == i_Max)
        return;
    m_AnchorMin = i_Min;
    m_AnchorMax = i_Max;
    Sync();
}

void RectTransform::SetPivot(glm::vec2 i_Pivot)
{
    Sync();
    if (m_Pivot == i_Pivot)
        return;
    m_Pivot = i_Pivot;
    Sync();
}

void RectTransform::SetSizeDelta(glm::vec2 i_SizeDelta)
{
    Sync();
    if (m_SizeDelta == i_SizeDelta)
        return;
    m_SizeDelta = i_SizeDelta;
    Sync();
}

void RectTransform::SetSize(glm::vec2 i_Size)
{
    // Solves size = span + SizeDelta for SizeDelta: a width of 300 in a parent 800 wide with
    // anchors 0.25 to 0.75 needs 300 - 400 = -100.
    const RectTransform* parent = ParentRect();
    const UiRect parentRect = parent != nullptr ? parent->Rect() : UiRect{};
    SetSizeDelta(i_Size - AnchorSpan(parentRect));
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis i_Axis, float i_Size)
{
    // Starts from the current size, because SetSize rewrites both axes and the other one must keep
    // its value.
    glm::vec2 size = Size();
    (i_Axis == RectAxis::Horizontal ? size.x : size.y) = i_Size;
    SetSize(size);
}

std::array<glm::vec3, 4> RectTransform::LocalCorners() const
{
    const UiRect rect = Rect();
    const glm::vec2 low = rect.Min();
    const glm::vec2 high = rect.Max();
    return {glm::vec3(low.x, low.y, 0.0f), glm::vec3(low.x, high.y, 0.0f), glm::vec3(high.x, high.y, 0.0f),
            glm::vec3(high.x, low.y, 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const
{
    std::array<glm::vec3, 4> corners = LocalCorners();
    const glm::mat4& toWorld = GetTransform().LocalToWorldMatrix();
    for (glm::vec3& corner : corners)
        corner = glm::vec3(toWorld * glm::vec4(corner, 1.0f));
    return corners;
}

UiRect RectTransform::ScreenBounds() const
{
    const std::array<glm::vec3, 4> corners = WorldCorners();
    glm::vec2 low(corners[0]);
    glm::vec2 high(corners[0]);
    // Rotation or a negative scale can make any corner the extreme one, so all four are compared.
    for (const glm::vec3& corner : corners)
    {
        low = glm::min(low, glm::vec2(corner));
        high = glm::max(high, glm::vec2(corner));
    }
    return UiRect::FromMinMax(low, high);
}

std::optional<glm::vec2> RectTransform::ScreenToLocalPoint(glm::vec2 i_Screen) const
{
    Sync();
    // The screen looks along z onto the overlay, so only the x and y of the element's axes
    // matter: solve origin + a * xAxis + b * yAxis = screen point on those two components.
    const glm::mat4& toWorld = GetTransform().LocalToWorldMatrix();
    const glm::vec2 xAxis(toWorld[0]);
    const glm::vec2 yAxis(toWorld[1]);
    const glm::vec2 offset = i_Screen - glm::vec2(toWorld[3]);
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    // Relative to the axes' own lengths: a quarter turn about y leaves rounding noise, not zero.
    const float extent = glm::length(glm::vec3(toWorld[0])) * glm::length(glm::vec3(toWorld[1]));
    // The negated comparison also returns none for a NaN and for an axis of zero length, where
    // both sides are 0.
    if (!(std::abs(determinant) > 1e-5f * extent))
        return std::nullopt;
    // Cramer's rule. With both axes scaled by 2 and the origin at (100, 50), the screen point
    // (120, 70) has offset (20, 20) and determinant 4, which gives the local point (10, 10).
    return glm::vec2((offset.x * yAxis.y - yAxis.x * offset.y) / determinant,
                     (xAxis.x * offset.y - offset.x * xAxis.y) / determinant);
}

glm::vec2 RectTransform::LocalToScreenPoint(glm::vec2 i_Local) const
{
    Sync();
    return glm::vec2(GetTransform().LocalToWorldMatrix() * glm::vec4(i_Local, 0.0f, 1.0f));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 i_Screen) const
{
    const std::optional<glm::vec2> local = ScreenToLocalPoint(i_Screen);
    // LocalRect is enough here, since ScreenToLocalPoint has already synced.
    return local.has_value() && LocalRect().Contains(*local);
}

void RectTransform::Reflect(Reflector& io_Reflector)
{
    // When the fields are being read out, an outside move is taken over first, so the stored
    // anchored position matches the Transform.
    if (!io_Reflector.Writes())
        Sync();
    io_Reflector.Field("m_AnchorMin", m_AnchorMin);
    io_Reflector.Field("m_AnchorMax", m_AnchorMax);
    io_Reflector.Field("m_AnchoredPosition", m_AnchoredPosition);
    io_Reflector.Field("m_SizeDelta", m_SizeDelta);
    io_Reflector.Field("m_Pivot", m_Pivot);
    if (io_Reflector.Writes())
        m_Synced = false; // the loaded anchored position wins over the Transform's
}

} // namespace Lumo::Engine
