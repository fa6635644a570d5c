#pragma once
// The game's storage manager: the framework's stored properties plus the coin wallet's balance.
// Reached as StorageManager::Instance() or Managers::Instance()->Storage.

#include "framework/core/StorageManagerBase.h"

#include <cstdint>

namespace OrvaneSDKSlim
{

class StorageManager : public StorageManagerBase
{
public:
    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    // The wallet's coins, stored unchanged (no clamping).
    std::int32_t CoinCount() const;
    void SetCoinCount(std::int32_t i_Value);

    // Not stored; kept for the game's own use.
    std::int32_t ExtendedVariableNonPersistent = 0;
};

} // namespace OrvaneSDKSlim
