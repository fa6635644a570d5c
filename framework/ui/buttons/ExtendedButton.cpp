/*
 * Runs a button through repeated cycles of set-up, use and reset, and turns its state into
 * feedback on screen and in the hand. Setup installs the callbacks and ends in SetInteractable,
 * which sets the engine flag and passes the look on to SetAssetsState for the modules, the
 * material and the tinted graphics. Pointer events go to the engine's button first on press and
 * release, then to the feedback, then to the callbacks. ResetState undoes Setup, which is ignored
 * until then. The material copy, the original scale and the module data are made just once, by
 * whichever of Awake and Setup comes first.
 */
#include "framework/ui/buttons/ExtendedButton.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "framework/audio/HapticManager.h"
#include "framework/core/Application.h"
#include "framework/core/GameConfigBase.h"
#include "framework/core/MenuVariablesEditor.h"
#include "framework/ui/buttons/ExtendedButtonModuleBehaviour.h"

#include <cstddef>

namespace OrvaneSDKSlim
{

using Lumo::Engine::Color;
using Lumo::Engine::PointerEventData;

namespace
{

// Resting colour times the multiplier for every graphic of the list that is still there.
template <typename GraphicType>
void tintAll(const std::vector<Lumo::Engine::Ref<GraphicType>>& i_Graphics,
             const std::vector<Color>& i_Resting, const Color& i_Multiplier,
             const Lumo::Engine::Graphic* i_Skipped = nullptr)
{
    // Stops at the shorter list, so a graphic without a stored colour is left untouched. Tinting
    // starts from the resting colour, not the current one, so repeated calls don't add up: 0.8
    // under a 0.5 multiplier stays 0.4 instead of sinking to 0.2.
    for (std::size_t i = 0; i < i_Graphics.size() && i < i_Resting.size(); ++i)
    {
        GraphicType* const graphic = i_Graphics[i].Get();
        if (graphic != nullptr && graphic != i_Skipped)
            graphic->SetColor(i_Resting[i] * i_Multiplier);
    }
}

// Calling an empty std::function throws, and callbacks left out of Setup are empty.
void call(const ExtendedButton::PointerCallback& i_Callback, const PointerEventData& i_Event)
{
    if (i_Callback)
        i_Callback(i_Event);
}

} // namespace

const MenuVariablesEditor& ExtendedButton::MenuVars()
{
    // Static, so the returned reference stays valid. The configuration is looked up again on each
    // call, so one that appears later takes over from the defaults.
    static const MenuVariablesEditor s_Defaults;
    const GameConfigBase* const config = GameConfigBase::Instance();
    return config != nullptr ? config->Menus : s_Defaults;
}

void ExtendedButton::Setup(Callback i_OnClick, PointerCallback i_OnDown, PointerCallback i_OnUp,
                           PointerCallback i_OnBeginDrag, PointerCallback i_OnDrag,
                           PointerCallback i_OnEndDrag, InteractivityChangedCallback i_OnInteractivityChanged)
{
    if (m_IsSetup)
        return;
    // Comes before the callbacks and the first look, because the modules need their material and
    // colours before SetAssetsState reaches them.
    setIsSetup(true);
    installCallbacks(std::move(i_OnClick), std::move(i_OnDown), std::move(i_OnUp), std::move(i_OnBeginDrag),
                     std::move(i_OnDrag), std::move(i_OnEndDrag), std::move(i_OnInteractivityChanged));
    // Runs after the callbacks are installed, so the new OnInteractivityChanged hears the button
    // turn on. If the flag was already true it hears nothing, but the normal look is still
    // applied.
    SetInteractable(true, eButtonInteractivityChangeReason::Manual);
}

void ExtendedButton::installCallbacks(Callback i_OnClick, PointerCallback i_OnDown, PointerCallback i_OnUp,
                                      PointerCallback i_OnBeginDrag, PointerCallback i_OnDrag,
                                      PointerCallback i_OnEndDrag,
                                      InteractivityChangedCallback i_OnInteractivityChanged)
{
    if (i_OnClick)
        OnClick().Listeners().Add(this, std::move(i_OnClick));
    OnDownEvent = std::move(i_OnDown);
    OnUpEvent = std::move(i_OnUp);
    OnBeginDragEvent = std::move(i_OnBeginDrag);
    OnDragEvent = std::move(i_OnDrag);
    OnEndDragEvent = std::move(i_OnEndDrag);
    OnInteractivityChanged = std::move(i_OnInteractivityChanged);
}

void ExtendedButton::setIsSetup(bool i_IsSetup)
{
    m_IsSetup = i_IsSetup;
    if (i_IsSetup)
        firstTimeSetup();
}

void ExtendedButton::firstTimeSetup()
{
    if (m_OneTimeSetup)
        return;
    // Set once and not cleared by ResetState, so a later Setup can't take a half-animated scale
    // for the original or replace a material that is already shared.
    m_OneTimeSetup = true;
    m_OriginalScale = GetTransform().LocalScale();
    if (const Lumo::Engine::UiMaterial* const material = MaterialOverride.Get())
    {
        // A private copy keeps the desaturation of this button from showing on others that use the
        // same asset.
        m_Material = std::make_shared<Lumo::Engine::UiMaterial>(*material);
        if (Lumo::Engine::Image* const image = m_OriginalImage.Get())
            image->SetMaterial(m_Material);
    }
    // Must follow the material copy: modules handed their data earlier would get a null material.
    for (const Lumo::Engine::Ref<ExtendedButtonModuleBehaviour>& module : m_Modules)
        if (ExtendedButtonModuleBehaviour* const found = module.Get())
            UpdateModuleData(*found);
}

void ExtendedButton::UpdateModuleData(ExtendedButtonModuleBehaviour& io_Module) const
{
    io_Module.UpdateData(m_Material, Colors());
}

void ExtendedButton::SetInteractable(bool i_Interactable)
{
    SetInteractable(i_Interactable, eButtonInteractivityChangeReason::Manual);
}

void ExtendedButton::SetInteractable(bool i_Interactable, eButtonInteractivityChangeReason i_Reason)
{
    // Read before the engine flag is written, otherwise no change would ever be seen.
    const bool changed = Interactable() != i_Interactable;
    Button::SetInteractable(i_Interactable);
    // A reset leaves the last look in place, so a closing button doesn't flash grey; the next
    // Setup applies the normal look.
    if (i_Reason != eButtonInteractivityChangeReason::Reset)
        SetAssetsState(i_Interactable ? eButtonState::Normal : eButtonState::Disabled);
    if (changed && OnInteractivityChanged)
        OnInteractivityChanged(i_Interactable, i_Reason);
}

void ExtendedButton::SetGraphicsVisibility(bool i_Visible)
{
    if (Lumo::Engine::CanvasGroup* const group = m_CanvasGroup.Get())
        group->SetAlpha(i_Visible ? 1.0f : 0.0f);
}

void ExtendedButton::SetAssetsState(eButtonState i_State)
{
    for (const Lumo::Engine::Ref<ExtendedButtonModuleBehaviour>& module : m_Modules)
        if (ExtendedButtonModuleBehaviour* const found = module.Get())
            found->ApplyState(i_State);
    const bool disabled = i_State == eButtonState::Disabled;
    if (m_Material != nullptr)
        m_Material->SetFloat(k_MaterialID_Desaturated, disabled ? 1.0f : 0.0f);
    // White leaves the resting colours as they are, so the same calls both apply and remove the
    // disabled tint.
    const Color multiplier = disabled ? Colors().Disabled : Color::White();
    tintAll(m_Images, m_ImagesOriginalColors, multiplier, m_OriginalImage.Get());
    tintAll(m_Texts, m_TextsOriginalColors, multiplier);
    tintAll(m_TextsTMP, m_TextsTMPOriginalColors, multiplier);
}

// Clears the callbacks before switching the button off, so the old OnInteractivityChanged isn't
// told about the reset. The onDown and onUp callbacks are kept.
void ExtendedButton::ResetState()
{
    m_IsSetup = false;
    OnClick().Listeners().Clear();
    OnDownEvent = nullptr;
    OnUpEvent = nullptr;
    OnBeginDragEvent = nullptr;
    OnDragEvent = nullptr;
    OnEndDragEvent = nullptr;
    OnInteractivityChanged = nullptr;
    SetInteractable(false, eButtonInteractivityChangeReason::Reset);
}

// A CustomScale is returned as it stands, so it has to suit the animation type in use. Otherwise a
// punch scale of 0.1 gives 1.1 for ScaleInOut, a size to reach, and 0.1 for Punch, an amount to
// swing by.
glm::vec3 ExtendedButton::PressScale() const
{
    if (ScaleSizeType == eButtonScaleSizeType::CustomScale)
        return CustomScale;
    const MenuVariablesEditor& vars = MenuVars();
    const float grow = vars.ExtendedButtonScaleAnimType == eButtonScaleAnim::ScaleInOut ? 1.0f : 0.0f;
    return glm::vec3(vars.ExtendedButtonPunchScale + grow);
}

void ExtendedButton::doInputFeedback(bool i_Down)
{
    // Only the feedback depends on interactivity: OnPointerDown and OnPointerUp still raise their
    // callbacks on a button that is switched off.
    if (!IsInteractable())
        return;
    const MenuVariablesEditor& vars = MenuVars();
    Lumo::Engine::Transform* const scaler = m_ScalerTransform.Get();
    Lumo::Engine::Transform& target = scaler != nullptr ? *scaler : GetTransform();
    if (CanDoScaleAnim && vars.ExtendedButtonCanDoScaleAnim)
    {
        // Ends the tween still running on this target, so a quick tap doesn't leave the press and
        // release animations fighting over one scale.
        Lumo::Engine::Tweens().KillTarget(target.Handle());
        const bool scaleInOut = vars.ExtendedButtonScaleAnimType == eButtonScaleAnim::ScaleInOut;
        const glm::vec3 press = PressScale();
        const float duration = vars.ExtendedButtonPunchScaleDuration;
        // Interface feedback runs on real time, so it keeps its pace in slow motion and pauses.
        if (!scaleInOut && i_Down)
            Lumo::Engine::TweenPunchLocalScale(target, press, duration, vars.ExtendedButtonPunchScaleVibrato,
                                               vars.ExtendedButtonPunchScaleElasticity)
                .SetClock(Lumo::Engine::TweenClock::Unscaled);
        else if (!scaleInOut)
            target.SetLocalScale(glm::vec3(1.0f));
        else
            Lumo::Engine::TweenLocalScale(target, i_Down ? press : glm::vec3(1.0f), duration)
                .SetEase(i_Down ? vars.ExtendedButtonPunchScaleEaseIn : vars.ExtendedButtonPunchScaleEaseOut)
                .SetClock(Lumo::Engine::TweenClock::Unscaled);
    }
    // Independent of the scale animation, so a button with that switched off can still pulse. A
    // release gives no pulse.
    if (i_Down && CanDoHaptics && vars.ExtendedButtonCanDoHaptics)
        HapticManager::Haptic(HapticType, false, true);
}

void ExtendedButton::OnPointerDown(const PointerEventData& i_Event)
{
    Button::OnPointerDown(i_Event);
    doInputFeedback(true);
    call(OnDownEvent, i_Event);
    if (onDown)
        onDown();
}

void ExtendedButton::OnPointerUp(const PointerEventData& i_Event)
{
    Button::OnPointerUp(i_Event);
    doInputFeedback(false);
    call(OnUpEvent, i_Event);
    if (onUp)
        onUp();
}

void ExtendedButton::OnPointerClick(const PointerEventData& i_Event)
{
    // Announced before the engine's handling, because a click callback may close the screen and
    // reset this button. A click on an inactive or non-interactable button isn't announced, though
    // the base method still receives it.
    if (IsActiveAndEnabled() && IsInteractable())
        ClickListeners.Invoke(*this);
    Button::OnPointerClick(i_Event);
}

void ExtendedButton::OnBeginDrag(const PointerEventData& i_Event)
{
    call(OnBeginDragEvent, i_Event);
}

void ExtendedButton::OnDrag(const PointerEventData& i_Event)
{
    call(OnDragEvent, i_Event);
}

void ExtendedButton::OnEndDrag(const PointerEventData& i_Event)
{
    call(OnEndDragEvent, i_Event);
}

void ExtendedButton::Awake()
{
    Button::Awake();
    // Does nothing if Setup was called before Awake.
    firstTimeSetup();
}

void ExtendedButton::OnEnable()
{
    Button::OnEnable();
    // Drops any scale a press left on the button itself. It relies on firstTimeSetup having stored
    // the scene's scale; before that the stored value is one.
    GetTransform().SetLocalScale(m_OriginalScale);
}

void ExtendedButton::OnDisable()
{
    Button::OnDisable();
    // A button that was never set up has nothing to reset, and with ResetWhenDisabled off the
    // callbacks survive until ResetState is called directly.
    if (!Application::IsQuitting() && m_IsSetup && ResetWhenDisabled)
        ResetState();
}

// The resting colours come from scene data and are not sampled from the graphics, so each colour
// list must keep the order of its graphic list. Callbacks are not reflected and have to be
// installed by code.
void ExtendedButton::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    Button::Reflect(io_Reflector);
    io_Reflector.Field("CanDoScaleAnim", CanDoScaleAnim);
    io_Reflector.Field("ScaleSizeType", ScaleSizeType);
    io_Reflector.Field("CustomScale", CustomScale);
    io_Reflector.Field("CanDoHaptics", CanDoHaptics);
    io_Reflector.Field("HapticType", HapticType);
    io_Reflector.Field("ResetWhenDisabled", ResetWhenDisabled);
    io_Reflector.Field("MaterialOverride", MaterialOverride);
    io_Reflector.Field("m_Modules", m_Modules);
    io_Reflector.Field("m_ScalerTransform", m_ScalerTransform);
    io_Reflector.Field("m_CanvasGroup", m_CanvasGroup);
    io_Reflector.Field("m_OriginalImage", m_OriginalImage);
    io_Reflector.Field("m_Images", m_Images);
    io_Reflector.Field("m_ImagesOriginalColors", m_ImagesOriginalColors);
    io_Reflector.Field("m_Texts", m_Texts);
    io_Reflector.Field("m_TextsOriginalColors", m_TextsOriginalColors);
    io_Reflector.Field("m_TextsTMP", m_TextsTMP);
    io_Reflector.Field("m_TextsTMPOriginalColors", m_TextsTMPOriginalColors);
}

} // namespace OrvaneSDKSlim
