/*
 * Polls the free-pull timer on enable and every frame, and switches the badge to match.
 */
#include "game/ui/slot/SlotButtonMainMenu.h"

#include "engine/assets/Reflector.h"
#include "game/managers/SlotMachineManager.h"

namespace Lumo::Game::UI
{

void SlotButtonMainMenu::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Indicator", m_Indicator);
}

void SlotButtonMainMenu::refresh() const
{
    Engine::GameObject* const badge = m_Indicator.Get();
    Managers::SlotMachineManager* const timer = Managers::SlotMachineManager::Instance();
    if (badge == nullptr || timer == nullptr)
        return;
    // Zero seconds is not ready yet; the count must fall below it.
    const bool ready = timer->TimerSecCount() < 0;
    // Runs each frame, so SetActive is called on a change only.
    if (badge->ActiveSelf() != ready)
        badge->SetActive(ready);
}

} // namespace Lumo::Game::UI
