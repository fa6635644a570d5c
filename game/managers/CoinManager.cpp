/*
 * Holds no balance of its own; the count is read from storage for each use. AddCoin writes the
 * balance alone and announces it, while AddCoinTogether writes it with the caller's entries and
 * announces it only once that has succeeded.
 */
#include "game/managers/CoinManager.h"

#include "framework/core/Prefs.h"
#include "framework/core/StorageKeys.h"
#include "framework/core/StorageManager.h"

#include <string>
#include <vector>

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

bool CoinManager::AddCoinTogether(const std::int32_t i_Value, const std::span<const Engine::PrefEntry> i_Also)
{
    if (OrvaneSDKSlim::StorageManager::Instance() == nullptr)
        return false;
    // Written under the balance's own key instead of through SetCoinCount, since it must share one
    // transaction with the other entries. Spending 30 from 100 stores 70 and announces (70, -30).
    std::vector<Engine::PrefEntry> entries{
        {std::string(OrvaneSDKSlim::StorageKeys::CoinCount), CoinCount() + i_Value}};
    entries.insert(entries.end(), i_Also.begin(), i_Also.end());
    if (!OrvaneSDKSlim::Prefs::SetTogether(entries))
        return false;
    CoinPickUpListeners(CoinCount(), i_Value);
    return true;
}

void CoinManager::AddCoin(std::int32_t i_Value)
{
    SetCoinCount(CoinCount() + i_Value);
    CoinPickUpListeners(CoinCount(), i_Value);
}

} // namespace Lumo::Game::Managers
