#pragma once
// The coin prize window: shows the coins of this opening and pays them into the wallet when the
// player closes it (once per opening), so a quit while it is open loses nothing already paid and
// pays nothing twice.

#include "engine/core/Ref.h"
#include "game/ui/slot/SlotPrizeWindowBase.h"

#include <cstdint>

namespace Lumo::Engine
{
class Text;
}

namespace Lumo::Game::UI
{

class SlotPrizeWindowCoins : public SlotPrizeWindowBase
{
public:
    void Reflect(Engine::Reflector& io_Reflector);

    void SetCoinCount(std::int32_t i_Coins) { m_CoinCount = i_Coins; }
    std::int32_t CoinCount() const { return m_CoinCount; }
    void CloseDown(SlotMachineV2& io_Machine) override;

protected:
    void OnEnable() override;

private:
    std::int32_t m_CoinCount = 0;
    Engine::Ref<Engine::Text> m_ClaimText; // the claim panel's amount
};

} // namespace Lumo::Game::UI
