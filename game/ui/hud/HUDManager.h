#pragma once
// The in-level heads-up display (in the persistent scene): the level label ("LEVEL 7"), shown from
// every reset until the level ends; the optional progress bar; the optional joystick drawing; and
// the full-screen input button, whose presses and releases feed the InputManager. Open and Close
// fade the whole HUD through its canvas group. Unassigned references are found once, when it is
// set up, by the names of its children ("Input", "Level ID", "Joystick", "JoystickHandle",
// "ProgressBar"), the canvas on its own object, the first canvas group and the first coin counter
// below it. That counter's move target is the default target of coin senders.

#include "engine/core/Ref.h"
#include "framework/core/Singleton.h"

namespace Lumo::Engine
{
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
struct PointerEventData;
class Reflector;
class Text;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class ExtendedButton;
struct InputVariablesEditor;
struct MenuVariablesEditor;
class CoinUpdater;
class ProgressBar;

class HUDManager : public Singleton<HUDManager>
{
public:
    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    // Fade the whole HUD in or out over the menu fade durations (at once when not animated).
    void Open(bool i_Animate);
    void Close(bool i_Animate);
    void OpenProgressBar();
    void CloseProgressBar();
    void SetProgressBarProgress(float i_Progress);
    void SetLevelTextVisibility(bool i_IsVisible);

    // Where coin senders fly by default: the HUD coin counter's move target, or null.
    Lumo::Engine::RectTransform* DefaultCoinsTarget() const;

    // "LEVEL " and the level number.
    static std::string LevelLabel(std::int32_t i_Level);

protected:
    void OnAwakeEvent() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static const InputVariablesEditor& inputSettings();
    static const MenuVariablesEditor& menuSettings();
    static bool isJoystickShown();
    void findReferences();
    void fade(float i_Alpha, float i_Duration);
    void setJoystickVisible(bool i_Visible) const;
    void updateLevelText();
    void inputDown(const Lumo::Engine::PointerEventData& i_Event);
    void inputUp(const Lumo::Engine::PointerEventData& i_Event);
    void gameResetCallback();
    void levelEndCallback();

    Lumo::Engine::Ref<ExtendedButton> m_InputButton;            // full-screen touch button
    Lumo::Engine::Ref<Lumo::Engine::Text> m_LevelText;          // the level label
    Lumo::Engine::Ref<Lumo::Engine::Image> m_Joystick;          // joystick base
    Lumo::Engine::Ref<Lumo::Engine::Image> m_JoystickHandle;    // joystick handle, a child of the base
    Lumo::Engine::Ref<ProgressBar> m_ProgressBar;               // optional
    Lumo::Engine::Ref<Lumo::Engine::Canvas> m_Canvas;           // its scale places the joystick
    Lumo::Engine::Ref<Lumo::Engine::CanvasGroup> m_CanvasGroup; // alpha of the whole HUD
    Lumo::Engine::Ref<CoinUpdater> m_CoinUpdater;               // the HUD coin counter
};

} // namespace OrvaneSDKSlim
