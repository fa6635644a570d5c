#pragma once
// A menu screen that opens and closes itself on the game's events: the designers list which events
// open it (m_ShowEvents) and which close it (m_HideEvents); an event in both lists opens and then
// closes it, so the close wins. Opening shows m_Root after m_DelayToOpen seconds of game time and
// may play the show animations of the MenuObjects below; closing may play their hide animations and
// hides the root when the longest has ended, except on a game reset, which hides at once. A screen
// whose own object is hidden cannot run timed steps, so there the root is switched at once.

#include "engine/assets/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/ui/menus/MenuScreenBase.h"

#include <vector>

namespace Lumo::Game::UI
{

class MenuObject;

class MenuScreenBaseV2 : public OrvaneSDKSlim::MenuManagerV1::MenuScreenBase
{
public:
    enum class eTypeEvent
    {
        Start = 0,       // a level starts
        GameOver = 1,    // the level ends either way (before GameWin or GameFail)
        GameWin = 2,     // the level is won
        GameFail = 3,    // the level is lost with no continue left
        Restart = 4,     // the game is reset (and once when the screen starts)
        GamePreOver = 5, // the player died and a continue may still be offered
        Continue = 6     // the player continues
    };

    MenuScreenBaseV2() { HideOnReset = true; }

    void Reflect(Engine::Reflector& io_Reflector);

    // Opens on a show event, then closes on a hide event (recorded as the last close event).
    void CheckNewEvent(eTypeEvent i_Event);
    static bool IsHaveEvent(const std::vector<eTypeEvent>& i_List, eTypeEvent i_Event);

    void OpenAnim() override;
    void CloseAnim() override;
    // Switch the root alone: no event check, no animation, no manager notice.
    void OpenDebug() override;
    void CloseDebug() override;

    virtual void levelStartedCallback();
    virtual void levelCompletedCallback();
    virtual void levelFailedNoContinueCallback();
    virtual void gameRestartCallback();
    virtual void levelFailedCallback();
    virtual void levelContinueCallback();

    Engine::GameObject* Root() const { return m_Root.Get(); }
    eTypeEvent LastCloseEvent() const { return m_LastCloseEvent; }

protected:
    void Start() override;
    void OnDestroy() override;

    // Timed steps need the screen itself to be live; a hidden one switches its root at once.
    bool canRunRoutines() const { return IsActiveAndEnabled(); }
    void stopAnimRoutines();
    void setRootActive(bool i_Active) const;
    std::vector<MenuObject*> enabledMenuObjects() const;
    Engine::Routine openAnimRoutine(float i_Delay);
    Engine::Routine closeAnimRoutine(float i_Delay, bool i_WithAnimation);

    std::vector<eTypeEvent> m_ShowEvents;
    std::vector<eTypeEvent> m_HideEvents;
    Engine::Ref<Engine::GameObject> m_Root;
    float m_DelayToOpen = 0.0f;         // seconds of game time before the root shows
    bool m_IsUseAnimationOpen = false;  // play the MenuObject show animations on open
    bool m_IsUseAnimationClose = false; // play the hide animations on close and wait for them
    eTypeEvent m_LastCloseEvent = eTypeEvent::Start;
    Engine::RoutineHandle m_OpenAnimRoutine;
    Engine::RoutineHandle m_CloseAnimRoutine;
};
LUMO_ENUM_NAMES(MenuScreenBaseV2::eTypeEvent, Start, GameOver, GameWin, GameFail, Restart, GamePreOver,
                Continue)

} // namespace Lumo::Game::UI
