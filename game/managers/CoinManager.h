#pragma once
// The game's coin wallet: one balance of soft currency, kept only in the preferences store (the
// storage manager's CoinCount, written at once). Landed coin icons credit it, purchases spend from
// it; every spending caller checks CoinCount against its price first (CanSpend), since AddCoin
// takes any amount and clamps nothing. Every change is announced with the new balance and the
// amount added (0 for a plain refresh, negative for a purchase).

#include "engine/core/Event.h"
#include "engine/prefs/PrefValue.h"

#include <cstdint>
#include <span>

namespace Lumo::Game::Managers
{

class CoinManager
{
public:
    // The balance after the change and the amount just added.
    using CoinPickUpListener = Engine::Event<std::int32_t, std::int32_t>;
    static inline CoinPickUpListener CoinPickUpListeners;

    // Created on first use, never destroyed.
    static CoinManager& Instance();

    // Adds the value (negative to spend) to the stored balance, then announces it.
    void AddCoin(std::int32_t i_Value);
    void CoinPickUp() { AddCoin(1); }
    // As AddCoin, with other values stored in the same transaction as the new balance (a purchase
    // and what it bought, a credit and the claim it pays): all of them are stored or none. False,
    // announcing nothing, when nothing was stored.
    bool AddCoinTogether(std::int32_t i_Value, std::span<const Engine::PrefEntry> i_Also);
    // True when the balance covers the price; spenders ask before AddCoin(-price).
    bool CanSpend(std::int32_t i_Price) const { return i_Price >= 0 && CoinCount() >= i_Price; }

    // The stored balance; 0 while no storage manager runs. Writing announces nothing.
    std::int32_t CoinCount() const;
    void SetCoinCount(std::int32_t i_Value);

private:
    CoinManager() = default;
};

} // namespace Lumo::Game::Managers
