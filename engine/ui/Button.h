#pragma once
// The standard tappable control: a selectable that raises its click event when the finger went
// down and lifted on it while it is interactable. The click event carries both the scene data's
// bindings (persistent calls) and code subscriptions. Game buttons derive from it.

#include "engine/ui/PersistentEvent.h"
#include "engine/ui/Selectable.h"

namespace Lumo::Engine
{

class Button : public Selectable, public PointerClickHandler
{
public:
    Button() = default;

    PersistentEvent& OnClick() { return m_OnClick; }

    void OnPointerClick(const PointerEventData& i_Event) override;

    void Reflect(Reflector& io_Reflector);

private:
    PersistentEvent m_OnClick;
};

} // namespace Lumo::Engine
