#pragma once
// Settings for a whole subtree of the interface: an alpha that multiplies every graphic below
// (nested groups multiply), whether the selectables below react (interactable), and whether the
// elements below take the pointer at all (blocks pointer). A group that ignores its parent groups
// starts the chain afresh. Tweens fade it through its colour's alpha.

#include "engine/core/Component.h"
#include "engine/tween/ColorTarget.h"

namespace Lumo::Engine
{

class Reflector;

class CanvasGroup final : public Component, public ColorTarget
{
public:
    float Alpha() const { return m_Alpha; }
    // Kept within [0, 1].
    void SetAlpha(float i_Alpha);
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool i_Interactable) { m_Interactable = i_Interactable; }
    bool BlocksPointer() const { return m_BlocksPointer; }
    void SetBlocksPointer(bool i_Blocks) { m_BlocksPointer = i_Blocks; }
    bool IgnoresParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool i_Ignore) { m_IgnoreParentGroups = i_Ignore; }

    // White with the group's alpha; setting a colour takes only its alpha.
    Color GetColor() const override { return Color::White().WithAlpha(m_Alpha); }
    void SetColor(const Color& i_Color) override { SetAlpha(i_Color.a); }
    ObjectHandle ColorOwner() const override { return Handle(); }

    // Whether selectables on this object are interactable as far as the groups on it and above
    // it say (the selectable's own flag aside).
    static bool GroupsAllowInteraction(const GameObject& i_Object);

    void Reflect(Reflector& io_Reflector);

private:
    void Awake() override;

    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksPointer = true;
    bool m_IgnoreParentGroups = false;
};

} // namespace Lumo::Engine
