/*
 * Places a strip's children by rewriting their anchors, sizes and positions. Arrange first
 * collects the children and measures them, then works out the length left over, and only then
 * walks them again to write the transforms, because the total must be known before the first child
 * can be placed. The indices along and across let one routine serve rows and columns. The setters
 * only store values, so a change shows at the next Arrange.
 */
#include "engine/ui/LayoutStrip.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace Lumo::Engine
{

void RectPadding::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("m_Left", Left);
    io_Reflector.Field("m_Right", Right);
    io_Reflector.Field("m_Top", Top);
    io_Reflector.Field("m_Bottom", Bottom);
}

void LayoutStrip::Awake()
{
    if (RectTransform* rect = GetComponent<RectTransform>())
        rect->Attach(*this);
}

void LayoutStrip::SetControlChildSize(bool i_Width, bool i_Height)
{
    m_ControlChildWidth = i_Width;
    m_ControlChildHeight = i_Height;
}

void LayoutStrip::SetChildForceExpand(bool i_Width, bool i_Height)
{
    m_ChildForceExpandWidth = i_Width;
    m_ChildForceExpandHeight = i_Height;
}

// A child without an enabled graphic has nothing to ask for a preferred size, so its current size
// stands in.
glm::vec2 LayoutStrip::PreferredSize(const RectTransform& i_Child)
{
    const Graphic* graphic = i_Child.AttachedGraphic();
    return graphic != nullptr && graphic->IsEnabled() ? graphic->PreferredSize() : i_Child.Size();
}

void LayoutStrip::Arrange()
{
    RectTransform* self = GetComponent<RectTransform>();
    if (self == nullptr)
        return;
    const UiRect rect = self->Rect();

    m_Children.clear();
    for (const Transform* child : GetTransform().Children())
    {
        if (!child->GetGameObject().ActiveSelf())
            continue;
        if (RectTransform* childRect = child->GetGameObject().GetComponent<RectTransform>())
            m_Children.push_back({childRect, glm::vec2(0.0f)});
    }
    // The arithmetic below relies on this: the unsigned count minus one would wrap round for zero,
    // and the share divides by the count.
    if (m_Children.empty())
        return;
    if (m_ReverseArrangement)
        std::reverse(m_Children.begin(), m_Children.end());

    const bool horizontal = m_Axis == RectAxis::Horizontal;
    const int along = horizontal ? 0 : 1;
    const int across = 1 - along;
    const glm::vec2 inner = rect.Size - glm::vec2(static_cast<float>(m_Padding.Left + m_Padding.Right),
                                                  static_cast<float>(m_Padding.Top + m_Padding.Bottom));
    const bool control[2] = {m_ControlChildWidth, m_ControlChildHeight};
    const bool expand[2] = {m_ChildForceExpandWidth, m_ChildForceExpandHeight};
    // Fractions of the free space before the content: along x from the left, along y from the top.
    const float alignment[2] = {HorizontalFraction(m_ChildAlignment), VerticalFraction(m_ChildAlignment)};

    float total = m_Spacing * static_cast<float>(m_Children.size() - 1);
    for (Child& child : m_Children)
    {
        const glm::vec2 current = child.Rect->Size();
        const glm::vec2 preferred = control[0] || control[1] ? PreferredSize(*child.Rect) : current;
        child.Size[along] = control[along] ? preferred[along] : current[along];
        // Across the strip nothing is shared out: an expanding, controlled child takes the whole
        // inner size.
        child.Size[across] =
            control[across] ? (expand[across] ? inner[across] : preferred[across]) : current[across];
        total += child.Size[along];
    }
    // Children too long for the strip leave zero here and run past its end unshrunk. With an inner
    // width of 280, three children 50 wide and spacing 5, the total is 160 and 120 is free;
    // expanding gives each a share of 40.
    const float free = std::max(0.0f, inner[along] - total);
    const float share = expand[along] ? free / static_cast<float>(m_Children.size()) : 0.0f;
    const float padAlong = static_cast<float>(horizontal ? m_Padding.Left : m_Padding.Top);
    const float padAcross = static_cast<float>(horizontal ? m_Padding.Top : m_Padding.Left);

    // When expanding, the shares already use up the free space, so the group starts right at the
    // padding.
    float position = padAlong + (expand[along] ? 0.0f : free * alignment[along]);
    for (Child& child : m_Children)
    {
        const float slot = child.Size[along] + share;
        if (control[along])
            child.Size[along] = slot;
        // Offsets of the child's top-left corner from the strip's top-left corner (y downwards).
        glm::vec2 offset(0.0f);
        // A controlled child fills its slot, which makes the last term zero; otherwise the child
        // is aligned within its slot.
        offset[along] = position + (slot - child.Size[along]) * alignment[along];
        offset[across] = padAcross + (inner[across] - child.Size[across]) * alignment[across];
        position += slot + m_Spacing;

        RectTransform& target = *child.Rect;
        const glm::vec2 pivot = target.Pivot();
        target.SetAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f));
        target.SetSizeDelta(child.Size);
        // Converts the top-left offset to the pivot's place, with y turned to point up. Offset y
        // 10, height 40 and pivot 0.5 give -(10 + 20) = -30.
        target.SetAnchoredPosition(
            {offset.x + pivot.x * child.Size.x, -(offset.y + (1.0f - pivot.y) * child.Size.y)});
    }
}

// The axis is not among the fields, since the derived type's constructor fixes it.
void LayoutStrip::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("m_Padding", m_Padding);
    io_Reflector.Field("m_Spacing", m_Spacing);
    io_Reflector.Field("m_ChildAlignment", m_ChildAlignment);
    io_Reflector.Field("m_ReverseArrangement", m_ReverseArrangement);
    io_Reflector.Field("m_ChildControlWidth", m_ControlChildWidth);
    io_Reflector.Field("m_ChildControlHeight", m_ControlChildHeight);
    io_Reflector.Field("m_ChildForceExpandWidth", m_ChildForceExpandWidth);
    io_Reflector.Field("m_ChildForceExpandHeight", m_ChildForceExpandHeight);
}

} // namespace Lumo::Engine
