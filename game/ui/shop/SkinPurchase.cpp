/*
 * Turns a purchase or try into a wallet change plus the record that goes with it, and announces it
 * only after both have succeeded. Paid paths go through spend, whose false result makes the caller
 * return before any event is raised.
 */
#include "game/ui/shop/SkinPurchase.h"

#include "game/managers/CoinManager.h"

#include <array>
#include <span>

namespace Lumo::Game::UI
{

using Managers::CoinManager;

namespace
{
bool spend(const std::int32_t i_Price, const std::span<const Engine::PrefEntry> i_Also)
{
    CoinManager& wallet = CoinManager::Instance();
    // The balance is checked first, then the negated price and the extra entries are handed over
    // in one call: a price of 300 adds -300.
    return wallet.CanSpend(i_Price) && wallet.AddCoinTogether(-i_Price, i_Also);
}
} // namespace

bool SkinPurchase::Buy(Data::SkinPlayerData& io_Skin)
{
    const std::array<Engine::PrefEntry, 1> owned{Engine::PrefEntry{io_Skin.IsOpenKey(), 1}};
    if (!spend(io_Skin.Price, owned))
        return false;
    // SkinIcon redraws on this event, so it follows the stored ownership.
    Data::SkinPlayerData::OpenedListeners.Invoke(io_Skin);
    PurchasedListeners.Invoke(eWhat::PlayerSkin, io_Skin.Name, io_Skin.Price);
    return true;
}

bool SkinPurchase::Buy(Data::SkinGunData& io_Gun)
{
    const std::array<Engine::PrefEntry, 1> owned{Engine::PrefEntry{io_Gun.IsOpenKey(), 1}};
    if (!spend(io_Gun.Price, owned))
        return false;
    Data::SkinGunData::OpenedListeners.Invoke(io_Gun);
    PurchasedListeners.Invoke(eWhat::GunSkin, io_Gun.Name, io_Gun.Price);
    return true;
}

bool SkinPurchase::Try(Data::SkinPlayerData& io_Skin, const std::int32_t i_Price)
{
    // For a price of 50 and a count of 2, the spend stores 3; at price 0 this block is skipped.
    if (i_Price > 0)
    {
        const std::array<Engine::PrefEntry, 1> tried{
            Engine::PrefEntry{io_Skin.IsTryOnceKey(), io_Skin.TryOnceCount() + 1}};
        if (!spend(i_Price, tried))
            return false;
    }
    // With the count stored already this only announces the skin; a video's try stores it here.
    io_Skin.AddTryOnce(i_Price > 0 ? 0 : 1);
    TriedListeners.Invoke(eWhat::PlayerSkin, io_Skin.Name, i_Price);
    return true;
}

bool SkinPurchase::Try(Data::SkinGunData& io_Gun, const std::int32_t i_Price)
{
    // The empty list means no try entry goes with the coins; SetTryOnce marks it afterwards.
    if (i_Price > 0 && !spend(i_Price, {}))
        return false;
    io_Gun.SetTryOnce();
    TriedListeners.Invoke(eWhat::GunSkin, io_Gun.Name, i_Price);
    return true;
}

} // namespace Lumo::Game::UI
