/*
 * Keeps a coin counter in step with the stored balance. It listens to the coin event only while
 * enabled, so on enabling it also reads the balance once, without a pop, to pick up changes it did
 * not hear.
 */
#include "engine/assets/Reflector.h"
#include "framework/core/StorageManager.h"
#include "framework/ui/collectables/CoinContainer.h"

namespace OrvaneSDKSlim
{

void CoinUpdater::OnEnable()
{
    StorageManagerBase::OnCoinsAmountChanged.Add(this, &CoinUpdater::CoinsChanged);
    if (const StorageManager* const storage = StorageManager::Instance())
        SetCoins(storage->CoinsAmount(), false);
}

void CoinUpdater::OnDisable()
{
    StorageManagerBase::OnCoinsAmountChanged.Remove(this, &CoinUpdater::CoinsChanged);
}

void CoinUpdater::CoinsChanged(std::int32_t i_Amount)
{
    SetCoins(i_Amount, AutoPopAnimation);
}

void CoinUpdater::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    CoinContainer::Reflect(io_Reflector);
    io_Reflector.Field("AutoPopAnimation", AutoPopAnimation);
}

} // namespace OrvaneSDKSlim
