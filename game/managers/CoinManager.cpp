#include "game/managers/CoinManager.h"

#include "framework/core/StorageManager.h"

namespace Lumo::Game::Managers
{

CoinManager& CoinManager::Instance()
{
    static CoinManager s_Instance;
    return s_Instance;
}

std::int32_t CoinManager::CoinCount() const
{
    const OrvaneSDKSlim::StorageManager* const storage = OrvaneSDKSlim::StorageManager::Instance();
    return storage != nullptr ? storage->CoinCount() : 0;
}

void CoinManager::SetCoinCount(std::int32_t i_Value)
{
    if (OrvaneSDKSlim::StorageManager* const storage = OrvaneSDKSlim::StorageManager::Instance())
        storage->SetCoinCount(i_Value);
}

void CoinManager::AddCoin(std::int32_t i_Value)
{
    SetCoinCount(CoinCount() + i_Value);
    CoinPickUpListeners(CoinCount(), i_Value);
}

} // namespace Lumo::Game::Managers
