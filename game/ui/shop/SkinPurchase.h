#pragma once
// Spending coins on skins, for the shop: a purchase stores the spent balance and the skin's
// ownership in one transaction (a crash leaves both or neither), then announces the opened entry;
// a try paid with coins stores the spent balance and the try count together. Every purchase and
// try is announced, for the trace and the feedback.

#include "engine/core/Event.h"
#include "game/data/SkinGunData.h"
#include "game/data/SkinPlayerData.h"

#include <cstdint>
#include <string>

namespace Lumo::Game::UI
{

class SkinPurchase
{
public:
    enum class eWhat
    {
        PlayerSkin,
        GunSkin
    };

    // (what, skin name, coins spent) after a purchase.
    static inline Engine::Event<eWhat, const std::string&, std::int32_t> PurchasedListeners;
    // (what, skin name, coins spent, 0 for a video) after a try was granted.
    static inline Engine::Event<eWhat, const std::string&, std::int32_t> TriedListeners;

    // False, changing nothing, when the wallet does not cover the price or the store refused.
    static bool Buy(Data::SkinPlayerData& io_Skin);
    static bool Buy(Data::SkinGunData& io_Gun);
    // A try for the price (0 for one paid with a video); false, changing nothing, when the wallet
    // does not cover it or the store refused. A gun's try lasts for the run.
    static bool Try(Data::SkinPlayerData& io_Skin, std::int32_t i_Price);
    static bool Try(Data::SkinGunData& io_Gun, std::int32_t i_Price);
};

} // namespace Lumo::Game::UI
