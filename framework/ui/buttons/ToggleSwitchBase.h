#pragma once
// What the two toggle switches share: a title label, the on/off image pair, the stored state and
// the toggle callback, which hears every state the switch shows (also the stored one when the
// switch is enabled). Settings screens call Set when they open.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace Lumo::Engine
{
class Reflector;
class Text;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class ImageToggle;

class ToggleSwitchBase : public Lumo::Engine::Component
{
public:
    using ToggleCallback = std::function<void(bool)>;

    // Shows the title and the state (without animation), then makes i_Callback the toggle callback.
    void Set(std::string i_Title, bool i_State, ToggleCallback i_Callback);
    // A tap: the other state, animated where the switch animates.
    void OnButtonDown() { SetState(!m_isOn, true); }
    virtual void SetState(bool i_On, bool i_Animate) = 0;
    bool IsOn() const { return m_isOn; }

    // Raised with every state shown.
    ToggleCallback OnToggle;

    // Scene data.
    bool m_isOn = false;
    Lumo::Engine::Ref<Lumo::Engine::Text> m_Title; // the child named "Title" when not assigned
    Lumo::Engine::Ref<ImageToggle> m_ImageToggle;

protected:
    ToggleSwitchBase() = default;

    void Awake() override;
    // Finds the references the scene did not assign.
    virtual void SetRefs();
    // Shows the state on the image pair, stores it and raises OnToggle.
    void showState(bool i_On);
    void reflectToggle(Lumo::Engine::Reflector& io_Reflector);
};

} // namespace OrvaneSDKSlim
