/*
 * Decides when the lever is offered by combining the free-pull timer with m_IsReward, the flag of
 * a paid pull. Update polls this through refresh, which compares it with m_OldShowStop to notice a
 * free pull becoming ready. The machine's events change the flag or the timer and then store
 * m_OldShowStop anew, so that their own changes are not taken for that moment.
 */
#include "game/ui/slot/SlotMachineExtraControllerMainMenu.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/managers/SlotMachineManager.h"
#include "game/ui/buttons/ButtonBase.h"
#include "game/ui/hud/HoursMinutesTime.h"
#include "game/ui/slot/OneMoreController.h"
#include "game/ui/slot/SlotMachineV2.h"

#include <algorithm>

namespace Lumo::Game::UI
{

namespace
{

std::int32_t secondsLeft()
{
    Managers::SlotMachineManager* const timer = Managers::SlotMachineManager::Instance();
    // Without a manager the answer is -1, which counts as ready.
    return timer != nullptr ? timer->TimerSecCount() : -1;
}

} // namespace

void SlotMachineExtraControllerMainMenu::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_ButtonOnOff", m_ButtonOnOff);
    io_Reflector.Field("m_TimerText", m_TimerText);
    io_Reflector.Field("m_SlotMachine", m_SlotMachine);
    io_Reflector.Field("m_OneMoreController", m_OneMoreController);
}

bool SlotMachineExtraControllerMainMenu::ShowStop() const
{
    return secondsLeft() < 0 || m_IsReward;
}

void SlotMachineExtraControllerMainMenu::OnEnable()
{
    m_IsReward = false;
    m_TimeUpdate = -1.0f;
    // A free pull that became ready while this was disabled gives refresh no change to notice, so
    // the price is cleared here.
    if (ShowStop())
        clearMultipler();
    m_OldShowStop = ShowStop();
    refresh();
}

void SlotMachineExtraControllerMainMenu::Update()
{
    m_TimeUpdate -= Engine::Time::DeltaTime();
    if (m_TimeUpdate >= 0.0f)
        return;
    m_TimeUpdate = k_RefreshSeconds;
    refresh();
}

void SlotMachineExtraControllerMainMenu::refresh()
{
    const bool showStop = ShowStop();
    if (HoursMinutesTime* const timer = m_TimerText.Get())
    {
        // Below zero means ready, so the shown time is held at 0.
        timer->SetSeconds(std::max(0, secondsLeft()));
        timer->GetGameObject().SetActive(!showStop);
    }
    if (showStop)
    {
        if (!m_OldShowStop)
            clearMultipler();
        // Called on each refresh while the lever is offered, not just when that begins.
        if (SlotMachineV2* const machine = m_SlotMachine.Get())
            machine->ShowStop();
    }
    m_OldShowStop = showStop;
}

void SlotMachineExtraControllerMainMenu::clearMultipler() const
{
    if (OneMoreController* const offer = m_OneMoreController.Get())
        offer->ClearMultipler();
}

void SlotMachineExtraControllerMainMenu::CloseAnimCompleted()
{
    if (ButtonBase* const button = m_ButtonOnOff.Get())
        button->Down();
}

void SlotMachineExtraControllerMainMenu::RewardCompleted()
{
    m_IsReward = true;
    // Without this, the next refresh would see the paid pull as a new free one and clear the price
    // count.
    m_OldShowStop = ShowStop();
}

void SlotMachineExtraControllerMainMenu::resultShown()
{
    // Cleared first so that ShowStop answers for the timer alone: with 120 seconds left the
    // countdown runs on, at -1 it starts anew.
    m_IsReward = false;
    if (ShowStop())
        if (Managers::SlotMachineManager* const timer = Managers::SlotMachineManager::Instance())
            timer->InitNewTimer();
    // Read after the timer restarts, so the next time it runs out is seen as a change.
    m_OldShowStop = ShowStop();
}

void SlotMachineExtraControllerMainMenu::AllStopCompletedFail()
{
    resultShown();
}

void SlotMachineExtraControllerMainMenu::PrizeCompleted()
{
    resultShown();
}

} // namespace Lumo::Game::UI
