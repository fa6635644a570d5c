/*
 * Turns game events into opens and closes and spreads their steps over time with routines. Each
 * callback maps a game event to one or two eTypeEvent values, which CheckNewEvent compares with
 * the screen's two lists. The inherited chain then reaches OpenAnim or CloseAnim, and these start
 * a routine that finishes with the matching end step. Both routines are stopped before either
 * starts, so an open and a close do not overlap. Visibility is switched on m_Root, while the
 * screen itself has to stay active for routines to run.
 */
#include "framework/ui/menus/MenuScreenBaseV2.h"

#include "engine/assets/Reflector.h"
#include "framework/core/GameManagerBase.h"
#include "framework/ui/menus/MenuObject.h"

#include <algorithm>

namespace Lumo::Game::UI
{

using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

void MenuScreenBaseV2::Reflect(Engine::Reflector& io_Reflector)
{
    MenuScreenBase::Reflect(io_Reflector);
    io_Reflector.Field("m_ShowEvents", m_ShowEvents);
    io_Reflector.Field("m_HideEvents", m_HideEvents);
    io_Reflector.Field("m_Root", m_Root);
    io_Reflector.Field("m_DelayToOpen", m_DelayToOpen);
    io_Reflector.Field("m_IsUseAnimationOpen", m_IsUseAnimationOpen);
    io_Reflector.Field("m_IsUseAnimationClose", m_IsUseAnimationClose);
    io_Reflector.Field("m_LastCloseEvent", m_LastCloseEvent);
}

void MenuScreenBaseV2::Start()
{
    MenuScreenBase::Start();
    // Called directly so that a screen listing Restart takes up its reset state at the start,
    // without waiting for the first game reset.
    gameRestartCallback();
    GameManagerBase::PreLevelCompletedListeners.Add(this, &MenuScreenBaseV2::levelCompletedCallback);
    GameManagerBase::PreLevelFailedNoContinueListeners.Add(this,
                                                           &MenuScreenBaseV2::levelFailedNoContinueCallback);
    GameManagerBase::OnLevelFailed.Add(this, &MenuScreenBaseV2::levelFailedCallback);
    GameManagerBase::OnLevelStarted.Add(this, &MenuScreenBaseV2::levelStartedCallback);
    GameManagerBase::OnGameReset.Add(this, &MenuScreenBaseV2::gameRestartCallback);
    GameManagerBase::OnLevelContinue.Add(this, &MenuScreenBaseV2::levelContinueCallback);
}

void MenuScreenBaseV2::OnDestroy()
{
    // Mirrors the Add calls in Start. The events are static and outlive the screen, so a listener
    // left behind would be called on a destroyed object.
    GameManagerBase::PreLevelCompletedListeners.Remove(this, &MenuScreenBaseV2::levelCompletedCallback);
    GameManagerBase::PreLevelFailedNoContinueListeners.Remove(
        this, &MenuScreenBaseV2::levelFailedNoContinueCallback);
    GameManagerBase::OnLevelFailed.Remove(this, &MenuScreenBaseV2::levelFailedCallback);
    GameManagerBase::OnLevelStarted.Remove(this, &MenuScreenBaseV2::levelStartedCallback);
    GameManagerBase::OnGameReset.Remove(this, &MenuScreenBaseV2::gameRestartCallback);
    GameManagerBase::OnLevelContinue.Remove(this, &MenuScreenBaseV2::levelContinueCallback);
    MenuScreenBase::OnDestroy();
}

bool MenuScreenBaseV2::IsHaveEvent(const std::vector<eTypeEvent>& i_List, const eTypeEvent i_Event)
{
    return std::find(i_List.begin(), i_List.end(), i_Event) != i_List.end();
}

void MenuScreenBaseV2::CheckNewEvent(const eTypeEvent i_Event)
{
    if (IsHaveEvent(m_ShowEvents, i_Event))
        Open();
    if (IsHaveEvent(m_HideEvents, i_Event))
    {
        // Recorded before Close, because CloseAnim reads it to decide whether the hide animations
        // play.
        m_LastCloseEvent = i_Event;
        Close();
    }
}

void MenuScreenBaseV2::levelStartedCallback()
{
    CheckNewEvent(eTypeEvent::Start);
}

void MenuScreenBaseV2::levelCompletedCallback()
{
    // The order matters: a screen that opens on GameOver and closes on GameWin ends up closed
    // after a win, but stays open after a fail.
    CheckNewEvent(eTypeEvent::GameOver);
    CheckNewEvent(eTypeEvent::GameWin);
}

void MenuScreenBaseV2::levelFailedNoContinueCallback()
{
    CheckNewEvent(eTypeEvent::GameOver);
    CheckNewEvent(eTypeEvent::GameFail);
}

void MenuScreenBaseV2::gameRestartCallback()
{
    CheckNewEvent(eTypeEvent::Restart);
}

void MenuScreenBaseV2::levelFailedCallback()
{
    CheckNewEvent(eTypeEvent::GamePreOver);
}

void MenuScreenBaseV2::levelContinueCallback()
{
    CheckNewEvent(eTypeEvent::Continue);
}

void MenuScreenBaseV2::stopAnimRoutines()
{
    // A stopped routine does not reach its end step, so an open cut off during its delay is never
    // reported to the manager as opened.
    StopRoutine(m_OpenAnimRoutine);
    StopRoutine(m_CloseAnimRoutine);
    m_OpenAnimRoutine = {};
    m_CloseAnimRoutine = {};
}

void MenuScreenBaseV2::setRootActive(const bool i_Active) const
{
    if (Engine::GameObject* const root = m_Root.Get())
        root->SetActive(i_Active);
}

std::vector<MenuObject*> MenuScreenBaseV2::enabledMenuObjects() const
{
    std::vector<MenuObject*> objects = GetGameObject().GetComponentsInChildren<MenuObject>();
    // An element whose component is disabled neither animates nor adds to the wait on close.
    std::erase_if(objects, [](const MenuObject* i_Object) { return !i_Object->IsEnabled(); });
    return objects;
}

void MenuScreenBaseV2::OpenAnim()
{
    stopAnimRoutines();
    if (!canRunRoutines())
    {
        // Delay and animations are skipped here, but the end step still runs so that the manager
        // gets its notice.
        setRootActive(true);
        OnScreenOpenEnd();
        return;
    }
    m_OpenAnimRoutine = StartRoutine(openAnimRoutine(m_DelayToOpen));
}

void MenuScreenBaseV2::CloseAnim()
{
    stopAnimRoutines();
    if (!canRunRoutines())
    {
        setRootActive(false);
        OnScreenCloseEnd();
        return;
    }
    // The negative delay means no wait before the close begins. A last close event of Restart
    // turns the hide animations off.
    m_CloseAnimRoutine = StartRoutine(closeAnimRoutine(-1.0f, m_LastCloseEvent != eTypeEvent::Restart));
}

Engine::Routine MenuScreenBaseV2::openAnimRoutine(const float i_Delay)
{
    if (i_Delay > 0.0f)
        co_await Engine::WaitForSeconds(i_Delay);
    // Switching the root on can enable elements that start their own show animation; the
    // StartShowAnimation below then kills that tween and begins afresh.
    setRootActive(true);
    if (m_IsUseAnimationOpen)
        for (MenuObject* const object : enabledMenuObjects())
            object->StartShowAnimation();
    // Reached without waiting for the show animations, so the manager counts the screen as open
    // while its elements may still be moving.
    OnScreenOpenEnd();
}

Engine::Routine MenuScreenBaseV2::closeAnimRoutine(const float i_Delay, const bool i_WithAnimation)
{
    if (i_Delay > 0.0f)
        co_await Engine::WaitForSeconds(i_Delay);
    if (i_WithAnimation && m_IsUseAnimationClose)
    {
        float wait = -1.0f;
        const std::vector<MenuObject*> objects = enabledMenuObjects();
        for (MenuObject* const object : objects)
        {
            object->StartHideAnimation();
            // The wait is the longest Time plus Delay: hides of 0.3 + 0 and 0.2 + 0.4 seconds give
            // 0.6. The root is hidden only afterwards, since hiding it earlier would cut the
            // animations off from view.
            wait = std::max(wait, object->FullTimeHide());
        }
        if (!objects.empty() && wait > 0.0f)
            co_await Engine::WaitForSeconds(wait);
    }
    setRootActive(false);
    OnScreenCloseEnd();
}

void MenuScreenBaseV2::OpenDebug()
{
    setRootActive(true);
}

void MenuScreenBaseV2::CloseDebug()
{
    setRootActive(false);
}

} // namespace Lumo::Game::UI
