/*
 * Picks one of two button looks from the shop settings on each enable, so a settings change made
 * while the button is enabled shows at the next enable.
 */
#include "game/ui/shop/TryOnceController.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "game/data/GameConfig.h"

namespace Lumo::Game::UI
{

void TryOnceController::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_RV", m_RV);
    io_Reflector.Field("m_Coins", m_Coins);
}

void TryOnceController::OnEnable()
{
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    // Without a config this is false, so the video look shows.
    const bool coins =
        config != nullptr && config->SettingsData.Shop.TryOnce.Type == Data::TryOnceData::eType::Coins;
    if (Engine::GameObject* const rv = m_RV.Get())
        rv->SetActive(!coins);
    if (Engine::GameObject* const look = m_Coins.Get())
        look->SetActive(coins);
}

} // namespace Lumo::Game::UI
