#pragma once
// Base of the interface controls the finger works (buttons, toggles): an interactable flag, the
// state the control is in (normal, highlighted under the finger, pressed, disabled) and the tint
// of its target graphic for each state. A control is disabled when its own flag is off or a
// canvas group above it says the subtree is not interactable; it still takes the pointer then
// (it blocks what lies below), it only does not react.

#include "engine/assets/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/PointerHandlers.h"

namespace Lumo::Engine
{

class Graphic;
class Reflector;

enum class SelectableTransition
{
    None,
    ColorTint
};
LUMO_ENUM_NAMES(SelectableTransition, None, ColorTint)

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler
{
public:
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool i_Interactable);
    // The own flag and every canvas group above.
    bool IsInteractable() const;

    SelectableTransition Transition() const { return m_Transition; }
    void SetTransition(SelectableTransition i_Transition);
    const ColorBlock& Colors() const { return m_Colors; }
    void SetColors(const ColorBlock& i_Colors);
    Graphic* TargetGraphic() const { return m_TargetGraphic.Get(); }
    void SetTargetGraphic(Graphic* i_Graphic);

    SelectionState CurrentState() const;

    void OnPointerDown(const PointerEventData& i_Event) override;
    void OnPointerUp(const PointerEventData& i_Event) override;
    void OnPointerEnter(const PointerEventData& i_Event) override;
    void OnPointerExit(const PointerEventData& i_Event) override;

protected:
    Selectable() = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ReflectSelectable(Reflector& io_Reflector);

private:
    // Starts the change of tint to the current state's (at once when i_Instant).
    void Refresh(bool i_Instant);
    void ApplyTint(const Color& i_Tint);

    bool m_Interactable = true;
    SelectableTransition m_Transition = SelectableTransition::ColorTint;
    ColorBlock m_Colors;
    Ref<Graphic> m_TargetGraphic;

    bool m_PointerDown = false;
    bool m_PointerInside = false;
    SelectionState m_ShownState = SelectionState::Normal;
    Color m_TintFrom = Color::White();
    Color m_TintTo = Color::White();
    float m_TintElapsed = 0.0f;
};

} // namespace Lumo::Engine
