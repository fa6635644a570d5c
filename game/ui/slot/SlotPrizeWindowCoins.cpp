/*
 * Shows the amount the machine set beforehand and pays it on closing; SetCoinCount must come
 * before enabling, since the text is written only then.
 */
#include "game/ui/slot/SlotPrizeWindowCoins.h"

#include "engine/assets/Reflector.h"
#include "engine/ui/Text.h"
#include "game/managers/CoinManager.h"

#include <string>

namespace Lumo::Game::UI
{

void SlotPrizeWindowCoins::Reflect(Engine::Reflector& io_Reflector)
{
    SlotPrizeWindowBase::Reflect(io_Reflector);
    io_Reflector.Field("m_ClaimText", m_ClaimText);
}

void SlotPrizeWindowCoins::OnEnable()
{
    SlotPrizeWindowBase::OnEnable();
    if (Engine::Text* const text = m_ClaimText.Get())
        text->SetText(std::to_string(m_CoinCount));
}

void SlotPrizeWindowCoins::CloseDown(SlotMachineV2& io_Machine)
{
    // The base class has the same check, but it runs after the payment; without this one a second
    // press would pay again.
    if (!m_IsButtonWorks)
        return;
    Managers::CoinManager::Instance().AddCoin(m_CoinCount);
    GrantedListeners.Invoke(ePrize::Coin, std::string{}, m_CoinCount);
    SlotPrizeWindowBase::CloseDown(io_Machine);
}

} // namespace Lumo::Game::UI
