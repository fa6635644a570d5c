#pragma once
// The button every screen uses: the engine's button plus a press animation (punch or scale in and
// out, under both the global menu switch and the button's own), a haptic pulse on press, press,
// release and drag callbacks, a disabled look (tinted graphics, desaturated material) and a
// callback that tells why the interactivity changed. Screens call Setup each time they open;
// disabling the button (closing its screen) resets it, so listeners never pile up across openings.
// ClickListeners hears every click that reaches a button's click event (the headless trace).

#include "engine/assets/AssetRef.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandlers.h"
#include "framework/audio/HapticTypes.h"
#include "framework/ui/buttons/ButtonEnums.h"

#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{
class CanvasGroup;
class Image;
class Reflector;
class Text;
class Transform;
class UiMaterial;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class ExtendedButtonModuleBehaviour;
struct MenuVariablesEditor;

class ExtendedButton : public Lumo::Engine::Button,
                       public Lumo::Engine::BeginDragHandler,
                       public Lumo::Engine::DragHandler,
                       public Lumo::Engine::EndDragHandler
{
public:
    using InteractivityChangedCallback = std::function<void(bool, eButtonInteractivityChangeReason)>;
    using Callback = std::function<void()>;
    using PointerCallback = std::function<void(const Lumo::Engine::PointerEventData&)>;

    static constexpr std::string_view k_MaterialID_Desaturated = "_Desaturate";

    // Every click that reaches a button's click event, raised just before the event.
    static inline Lumo::Engine::Event<const ExtendedButton&> ClickListeners;

    // Ignored while set up. Otherwise installs the callbacks (the click is added to the click
    // event; the others replace the current ones, missing ones become empty) and makes the button
    // interactable.
    void Setup(Callback i_OnClick = {}, PointerCallback i_OnDown = {}, PointerCallback i_OnUp = {},
               PointerCallback i_OnBeginDrag = {}, PointerCallback i_OnDrag = {},
               PointerCallback i_OnEndDrag = {}, InteractivityChangedCallback i_OnInteractivityChanged = {});

    virtual void ResetState();
    // With reason Manual.
    virtual void SetInteractable(bool i_Interactable);
    // Sets the engine flag; unless the reason is Reset, shows the matching look (also when the flag
    // did not change); tells OnInteractivityChanged only when it changed.
    virtual void SetInteractable(bool i_Interactable, eButtonInteractivityChangeReason i_Reason);
    virtual void SetGraphicsVisibility(bool i_Visible);
    virtual void SetAssetsState(eButtonState i_State);
    void UpdateModuleData(ExtendedButtonModuleBehaviour& io_Module) const;

    bool IsSetup() const { return m_IsSetup; }
    // The button's own copy of MaterialOverride (null without one), shared with its main image.
    const std::shared_ptr<Lumo::Engine::UiMaterial>& Material() const { return m_Material; }
    glm::vec3 OriginalScale() const { return m_OriginalScale; }
    // What a press scales to (ScaleInOut) or punches by (Punch) under the menu settings.
    glm::vec3 PressScale() const;
    // The menu settings of the root configuration (their defaults without one).
    static const MenuVariablesEditor& MenuVars();

    void OnPointerDown(const Lumo::Engine::PointerEventData& i_Event) override;
    void OnPointerUp(const Lumo::Engine::PointerEventData& i_Event) override;
    void OnPointerClick(const Lumo::Engine::PointerEventData& i_Event) override;
    void OnBeginDrag(const Lumo::Engine::PointerEventData& i_Event) override;
    void OnDrag(const Lumo::Engine::PointerEventData& i_Event) override;
    void OnEndDrag(const Lumo::Engine::PointerEventData& i_Event) override;

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    // Scene data.
    bool CanDoScaleAnim = true; // play the press animation
    eButtonScaleSizeType ScaleSizeType = eButtonScaleSizeType::Default;
    glm::vec3 CustomScale{1.0f}; // press scale (or punch strength) with CustomScale
    bool CanDoHaptics = true;    // pulse on press
    HapticTypes HapticType = HapticTypes::Selection;
    bool ResetWhenDisabled = true; // reset the button when it is disabled
    // Material of the main image, copied per button; its "_Desaturate" drives the disabled look.
    Lumo::Engine::AssetRef<Lumo::Engine::UiMaterial> MaterialOverride;
    Callback onDown;
    Callback onUp;
    PointerCallback OnDownEvent;
    PointerCallback OnUpEvent;
    PointerCallback OnBeginDragEvent;
    PointerCallback OnDragEvent;
    PointerCallback OnEndDragEvent;
    InteractivityChangedCallback OnInteractivityChanged;
    std::vector<Lumo::Engine::Ref<ExtendedButtonModuleBehaviour>> m_Modules;
    Lumo::Engine::Ref<Lumo::Engine::Transform> m_ScalerTransform; // what the press scales (else the button)
    Lumo::Engine::Ref<Lumo::Engine::CanvasGroup> m_CanvasGroup;   // alpha of the whole button
    Lumo::Engine::Ref<Lumo::Engine::Image> m_OriginalImage;       // gets the material, never tinted
    std::vector<Lumo::Engine::Ref<Lumo::Engine::Image>> m_Images; // tinted while disabled
    std::vector<Lumo::Engine::Color> m_ImagesOriginalColors;
    std::vector<Lumo::Engine::Ref<Lumo::Engine::Text>> m_Texts;
    std::vector<Lumo::Engine::Color> m_TextsOriginalColors;
    std::vector<Lumo::Engine::Ref<Lumo::Engine::Text>> m_TextsTMP;
    std::vector<Lumo::Engine::Color> m_TextsTMPOriginalColors;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void firstTimeSetup();
    // Marks the button set up (running the first-time setup) or not.
    void setIsSetup(bool i_IsSetup);
    void installCallbacks(Callback i_OnClick, PointerCallback i_OnDown, PointerCallback i_OnUp,
                          PointerCallback i_OnBeginDrag, PointerCallback i_OnDrag,
                          PointerCallback i_OnEndDrag, InteractivityChangedCallback i_OnInteractivityChanged);

private:
    void doInputFeedback(bool i_Down);

    bool m_OneTimeSetup = false;
    bool m_IsSetup = false;
    glm::vec3 m_OriginalScale{1.0f};
    std::shared_ptr<Lumo::Engine::UiMaterial> m_Material;
};

} // namespace OrvaneSDKSlim
