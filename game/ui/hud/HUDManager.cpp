/*
 * Keeps the in-level HUD in step with the game's events and passes touches on to the input
 * manager. OnAwakeEvent resolves the references; OnEnable then hooks the input button and the
 * static game events, and OnDisable undoes both, so the two must stay matched. Resets and level
 * ends reach the label through two callbacks, while Update places the joystick images from
 * positions it polls. Settings are read from the game config at each use, with default values when
 * there is no config. A reference may stay null, so its users test it first.
 */
#include "game/ui/hud/HUDManager.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/tween/ColorTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/GameConfigBase.h"
#include "framework/core/GameManagerBase.h"
#include "framework/core/StorageManager.h"
#include "framework/ui/buttons/ExtendedButton.h"
#include "framework/ui/collectables/CoinContainer.h"
#include "game/input/InputManager.h"
#include "game/ui/hud/ProgressBar.h"

#include <string_view>

namespace OrvaneSDKSlim
{

using GameManagerV1::GameManagerBase;

namespace
{

// The first object below i_Root (depth first, hidden ones too) with this name.
Lumo::Engine::GameObject* findDescendant(const Lumo::Engine::Transform& i_Root, std::string_view i_Name)
{
    // A child's whole subtree is searched before its next sibling, so a deep match under the first
    // child wins over a direct second child. The root's own name is not tested.
    for (Lumo::Engine::Transform* const child : i_Root.Children())
    {
        if (child->GetGameObject().Name() == i_Name)
            return &child->GetGameObject();
        if (Lumo::Engine::GameObject* const found = findDescendant(*child, i_Name))
            return found;
    }
    return nullptr;
}

template <typename T>
void findOnChild(Lumo::Engine::Ref<T>& io_Ref, const Lumo::Engine::Transform& i_Root, std::string_view i_Name)
{
    // A reference assigned in the scene wins over the search by name.
    if (!io_Ref.IsNull())
        return;
    // Only the first object with the name is asked for the component. If a namesake without it
    // comes earlier in the tree, the search does not go on to a later one.
    if (Lumo::Engine::GameObject* const object = findDescendant(i_Root, i_Name))
        io_Ref = object->GetComponent<T>();
}

} // namespace

void HUDManager::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    Singleton::Reflect(io_Reflector);
    io_Reflector.Field("m_InputButton", m_InputButton);
    io_Reflector.Field("m_LevelText", m_LevelText);
    io_Reflector.Field("m_Joystick", m_Joystick);
    io_Reflector.Field("m_JoystickHandle", m_JoystickHandle);
    io_Reflector.Field("m_ProgressBar", m_ProgressBar);
    io_Reflector.Field("m_Canvas", m_Canvas);
    io_Reflector.Field("m_CanvasGroup", m_CanvasGroup);
    io_Reflector.Field("m_CoinUpdater", m_CoinUpdater);
}

Lumo::Engine::RectTransform* HUDManager::DefaultCoinsTarget() const
{
    // Null when no counter was found; callers must expect that.
    const CoinUpdater* const counter = m_CoinUpdater.Get();
    return counter != nullptr ? counter->CoinMoveTarget() : nullptr;
}

std::string HUDManager::LevelLabel(const std::int32_t i_Level)
{
    return "LEVEL " + std::to_string(i_Level);
}

const InputVariablesEditor& HUDManager::inputSettings()
{
    // Static because a reference is returned: the defaults have to outlive the call.
    static const InputVariablesEditor s_Defaults;
    const GameConfigBase* const config = GameConfigBase::Instance();
    return config != nullptr ? config->Input : s_Defaults;
}

bool HUDManager::isJoystickShown()
{
    const InputVariablesEditor& input = inputSettings();
    return input.IsUseJoystick && input.Joystick.IsShowVisuals;
}

void HUDManager::OnAwakeEvent()
{
    Singleton::OnAwakeEvent();
    findReferences();
    // The callback captures nothing and looks the HUD up at each call, so it holds no pointer that
    // could outlast this object. With no HUD alive it yields null.
    CoinContainer::SetDefaultCoinsTarget(
        []() -> Lumo::Engine::RectTransform*
        {
            const HUDManager* const hud = IsInstanceNull() ? nullptr : Instance();
            return hud != nullptr ? hud->DefaultCoinsTarget() : nullptr;
        });
}

void HUDManager::findReferences()
{
    const Lumo::Engine::Transform& root = GetTransform();
    findOnChild(m_InputButton, root, "Input");
    findOnChild(m_LevelText, root, "Level ID");
    findOnChild(m_Joystick, root, "Joystick");
    findOnChild(m_JoystickHandle, root, "JoystickHandle");
    findOnChild(m_ProgressBar, root, "ProgressBar");
    if (m_Canvas.IsNull())
        m_Canvas = GetComponent<Lumo::Engine::Canvas>();
    if (m_CanvasGroup.IsNull())
        m_CanvasGroup = GetComponentInChildren<Lumo::Engine::CanvasGroup>(true);
    if (m_CoinUpdater.IsNull())
        m_CoinUpdater = GetComponentInChildren<CoinUpdater>(true);
}

void HUDManager::OnEnable()
{
    Singleton::OnEnable();
    // The handlers capture this object, which is why OnDisable clears them again.
    if (ExtendedButton* const button = m_InputButton.Get())
    {
        button->OnDownEvent = [this](const Lumo::Engine::PointerEventData& i_Event) { inputDown(i_Event); };
        button->OnUpEvent = [this](const Lumo::Engine::PointerEventData& i_Event) { inputUp(i_Event); };
    }
    GameManagerBase::OnGameReset.Add(this, &HUDManager::gameResetCallback);
    GameManagerBase::OnLevelReset.Add(this, &HUDManager::gameResetCallback);
    GameManagerBase::OnLevelCompleted.Add(this, &HUDManager::levelEndCallback);
    GameManagerBase::OnLevelFailed.Add(this, &HUDManager::levelEndCallback);
    GameManagerBase::OnLevelFailedNoContinue.Add(this, &HUDManager::levelEndCallback);
    // This only hides the drawing. When visuals are enabled, the first press shows it and each
    // release hides it.
    if (!isJoystickShown())
        setJoystickVisible(false);
    // Resets raised while the HUD was disabled were not heard, so the label is brought up to date
    // at once.
    gameResetCallback();
}

void HUDManager::OnDisable()
{
    Singleton::OnDisable();
    // The button is another component and may outlive this one's enabled state; with the handlers
    // left in place, presses would still reach a disabled HUD.
    if (ExtendedButton* const button = m_InputButton.Get())
    {
        button->OnDownEvent = nullptr;
        button->OnUpEvent = nullptr;
    }
    // RemoveAll drops whatever this object has added to the event. An event added in OnEnable
    // needs its line here too, or the next enable would register it a second time.
    GameManagerBase::OnGameReset.RemoveAll(this);
    GameManagerBase::OnLevelReset.RemoveAll(this);
    GameManagerBase::OnLevelCompleted.RemoveAll(this);
    GameManagerBase::OnLevelFailed.RemoveAll(this);
    GameManagerBase::OnLevelFailedNoContinue.RemoveAll(this);
}

void HUDManager::Update()
{
    Singleton::Update();
    // Asked each frame, so a changed setting takes effect without enabling the HUD again.
    if (!isJoystickShown())
        return;
    Lumo::Engine::Image* const base = m_Joystick.Get();
    const InputManager* const input = InputManager::Instance();
    if (base == nullptr || input == nullptr)
        return;
    const float radius = inputSettings().Joystick.Radius;
    const Lumo::Engine::Canvas* const canvas = m_Canvas.Get();
    // The scale is a divisor below; a missing canvas or a factor of zero or less counts as 1.
    const float scale = canvas != nullptr && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
    if (Lumo::Engine::RectTransform* const rect = base->Rect())
    {
        // The base is drawn as wide as the joystick's full travel: a radius of 100 gives a 200 by
        // 200 rectangle. Its position is divided by the canvas scale, so (600, 300) at scale 2 is
        // placed at (300, 150).
        rect->SetSizeDelta(glm::vec2(2.0f * radius));
        rect->SetAnchoredPosition(input->JoystickPosition() / scale);
    }
    if (const Lumo::Engine::Image* const handle = m_JoystickHandle.Get())
        if (Lumo::Engine::RectTransform* const rect = handle->Rect())
            rect->SetAnchoredPosition(input->JoystickHandlePosition());
}

void HUDManager::setJoystickVisible(const bool i_Visible) const
{
    // Acts on the base object alone; the handle is its child and disappears with it.
    if (Lumo::Engine::Image* const base = m_Joystick.Get())
        base->GetGameObject().SetActive(i_Visible);
}

void HUDManager::inputDown([[maybe_unused]] const Lumo::Engine::PointerEventData& i_Event)
{
    if (InputManager* const input = InputManager::Instance())
        input->InputDown();
    // The press goes to the input manager whether or not the joystick is drawn; the setting
    // governs the picture only.
    if (isJoystickShown())
        setJoystickVisible(true);
}

void HUDManager::inputUp([[maybe_unused]] const Lumo::Engine::PointerEventData& i_Event)
{
    if (InputManager* const input = InputManager::Instance())
        input->InputUp();
    // Hidden without asking the setting, so a joystick shown at the press does not stay on screen
    // if visuals are switched off before the release.
    setJoystickVisible(false);
}

const MenuVariablesEditor& HUDManager::menuSettings()
{
    static const MenuVariablesEditor s_Defaults;
    const GameConfigBase* const config = GameConfigBase::Instance();
    return config != nullptr ? config->Menus : s_Defaults;
}

void HUDManager::Open(const bool i_Animate)
{
    // Not animated means a duration of 0, which fade treats as an immediate change. A configured
    // duration of 0 acts the same way.
    fade(1.0f, i_Animate ? menuSettings().ScreenFadeInDuration : 0.0f);
}

void HUDManager::Close(const bool i_Animate)
{
    fade(0.0f, i_Animate ? menuSettings().ScreenFadeOutDuration : 0.0f);
}

void HUDManager::fade(const float i_Alpha, const float i_Duration)
{
    Lumo::Engine::CanvasGroup* const group = m_CanvasGroup.Get();
    if (group == nullptr)
        return;
    // Tweens on the group are ended first, even for an immediate change. Otherwise a Close begun
    // just before an Open could keep pulling the alpha back to 0.
    Lumo::Engine::Tweens().KillTarget(group->Handle());
    // Only the alpha changes. The HUD object stays active at 0, so the subscriptions made in
    // OnEnable remain.
    if (i_Duration <= 0.0f)
        group->SetAlpha(i_Alpha);
    else
        Lumo::Engine::TweenAlpha(*group, i_Alpha, i_Duration);
}

void HUDManager::OpenProgressBar()
{
    // The bar is optional, so this and the two calls below do nothing without one.
    if (ProgressBar* const bar = m_ProgressBar.Get())
        bar->Open();
}

void HUDManager::CloseProgressBar()
{
    if (ProgressBar* const bar = m_ProgressBar.Get())
        bar->Close();
}

void HUDManager::SetProgressBarProgress(const float i_Progress)
{
    if (ProgressBar* const bar = m_ProgressBar.Get())
        bar->SetProgress(i_Progress);
}

void HUDManager::SetLevelTextVisibility(const bool i_IsVisible)
{
    if (Lumo::Engine::Text* const text = m_LevelText.Get())
        text->GetGameObject().SetActive(i_IsVisible);
}

void HUDManager::updateLevelText()
{
    const StorageManager* const storage = StorageManager::Instance();
    // Without storage the label reads "LEVEL 1".
    if (Lumo::Engine::Text* const text = m_LevelText.Get())
        text->SetText(LevelLabel(storage != nullptr ? storage->CurrentLevel() : 1));
}

void HUDManager::gameResetCallback()
{
    // The text is written before the label is shown, so the old level number does not reappear.
    updateLevelText();
    SetLevelTextVisibility(true);
}

// Shared by completion and both kinds of failure; the next reset brings the label back.
void HUDManager::levelEndCallback()
{
    SetLevelTextVisibility(false);
}

} // namespace OrvaneSDKSlim
