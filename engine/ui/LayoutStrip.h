#pragma once
// Places the active children of its object in a row (HorizontalLayout) or a column
// (VerticalLayout): inside the padding, in sibling order (or reversed), with spacing between
// them, aligned as a group by the child alignment. Optionally it sets the children's sizes along
// either axis (to their preferred sizes; with force expand, sharing out the free space), and
// with force expand but without size control it spreads the children over equal shares of the
// free space. Children get point anchors at the strip's top-left corner. The canvas passes
// arrange strips from the top of the tree down, before the children are drawn or hit.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <vector>

namespace Lumo::Engine
{

class Reflector;

struct RectPadding
{
    std::int32_t Left = 0;
    std::int32_t Right = 0;
    std::int32_t Top = 0;
    std::int32_t Bottom = 0;

    void Reflect(Reflector& io_Reflector);
};

class LayoutStrip : public Component
{
public:
    const RectPadding& Padding() const { return m_Padding; }
    void SetPadding(const RectPadding& i_Padding) { m_Padding = i_Padding; }
    float Spacing() const { return m_Spacing; }
    void SetSpacing(float i_Spacing) { m_Spacing = i_Spacing; }
    Alignment ChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(Alignment i_Alignment) { m_ChildAlignment = i_Alignment; }
    bool ReversesArrangement() const { return m_ReverseArrangement; }
    void SetReverseArrangement(bool i_Reverse) { m_ReverseArrangement = i_Reverse; }
    bool ControlsChildWidth() const { return m_ControlChildWidth; }
    bool ControlsChildHeight() const { return m_ControlChildHeight; }
    void SetControlChildSize(bool i_Width, bool i_Height);
    bool ForcesExpandWidth() const { return m_ChildForceExpandWidth; }
    bool ForcesExpandHeight() const { return m_ChildForceExpandHeight; }
    void SetChildForceExpand(bool i_Width, bool i_Height);

    RectAxis Axis() const { return m_Axis; }
    // Places the children now (the canvas passes call this every frame).
    void Arrange();

    void Reflect(Reflector& io_Reflector);

protected:
    explicit LayoutStrip(RectAxis i_Axis) : m_Axis(i_Axis) {}

private:
    struct Child
    {
        RectTransform* Rect = nullptr;
        glm::vec2 Size{0.0f};
    };

    void Awake() override;
    static glm::vec2 PreferredSize(const RectTransform& i_Child);

    RectAxis m_Axis;
    RectPadding m_Padding;
    float m_Spacing = 0.0f;
    Alignment m_ChildAlignment = Alignment::UpperLeft;
    bool m_ReverseArrangement = false;
    bool m_ControlChildWidth = false;
    bool m_ControlChildHeight = false;
    bool m_ChildForceExpandWidth = false;
    bool m_ChildForceExpandHeight = false;
    std::vector<Child> m_Children; // scratch of Arrange
};

class HorizontalLayout final : public LayoutStrip
{
public:
    HorizontalLayout() : LayoutStrip(RectAxis::Horizontal) {}
};

class VerticalLayout final : public LayoutStrip
{
public:
    VerticalLayout() : LayoutStrip(RectAxis::Vertical) {}
};

} // namespace Lumo::Engine
