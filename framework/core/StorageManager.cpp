/*
 * Keeps a coin balance under the key CoinCount, apart from the base's CoinsAmount; setting it goes
 * straight to the store and raises neither currency event.
 */
#include "framework/core/StorageManager.h"

#include "framework/core/StorageKeys.h"

namespace OrvaneSDKSlim
{

void StorageManager::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    StorageManagerBase::Reflect(io_Reflector);
    io_Reflector.Field("ExtendedVariableNonPersistent", ExtendedVariableNonPersistent);
}

std::int32_t StorageManager::CoinCount() const
{
    return GetInt(StorageKeys::CoinCount, 0);
}

void StorageManager::SetCoinCount(std::int32_t i_Value)
{
    SetInt(StorageKeys::CoinCount, i_Value);
}

} // namespace OrvaneSDKSlim
