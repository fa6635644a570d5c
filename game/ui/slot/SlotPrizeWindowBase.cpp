/*
 * Handles the closing shared by the prize windows: a press finds the machine above the window,
 * locks the button, and a routine hides the parts before handing control back.
 */
#include "game/ui/slot/SlotPrizeWindowBase.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "game/ui/slot/SlotMachineV2.h"
#include "game/ui/slot/SlotVisibility.h"

namespace Lumo::Game::UI
{

void SlotPrizeWindowBase::Reflect([[maybe_unused]] Engine::Reflector& io_Reflector) {}

void SlotPrizeWindowBase::OnEnable()
{
    m_IsButtonWorks = true;
}

void SlotPrizeWindowBase::CloseDown()
{
    if (SlotMachineV2* const machine = GetComponentInParent<SlotMachineV2>(true))
        CloseDown(*machine);
}

void SlotPrizeWindowBase::CloseDown(SlotMachineV2& io_Machine)
{
    if (!m_IsButtonWorks)
        return;
    m_IsButtonWorks = false;
    // The machine travels as a reference because it may be gone when the animation ends.
    StartRoutine(closeRoutine(Engine::Ref<SlotMachineV2>(&io_Machine)));
}

Engine::Routine SlotPrizeWindowBase::closeRoutine(const Engine::Ref<SlotMachineV2> i_Machine)
{
    const float longest = HideAllMenuObjects(GetGameObject());
    // Real time is used, so a paused or slowed game clock cannot hold the window open.
    if (longest > 0.0f)
        co_await Engine::WaitForSecondsRealtime(longest);
    GetGameObject().SetActive(false);
    if (SlotMachineV2* const machine = i_Machine.Get())
        machine->ShowOneMoreAfterClosePrize();
}

} // namespace Lumo::Game::UI
