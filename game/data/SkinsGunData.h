#pragma once
// The gun skin catalogue: the designers' list and the worn gun. The shop lists and dresses from it,
// the slot machine draws its prizes from it, and the player's weapon shows GunName().

#include "engine/core/Event.h"
#include "game/data/SkinCatalogue.h"
#include "game/data/SkinGunData.h"

#include <string>
#include <string_view>

namespace Lumo::Game::Data
{

class SkinsGunData : public SkinCatalogue<SkinGunData>
{
public:
    static constexpr std::string_view GunNameKey = "Lumo.Game.Data.SkinsGunData.SkinName";

    // The worn gun skin was set.
    static inline Engine::Event<> UpdatedListeners;

    std::string GunName() const { return wornName(GunNameKey); }
    // Stores the name, then announces it.
    void SetGunName(std::string_view i_Name);
    // The worn entry; null when the list is empty.
    SkinGunData* CurrentSkinShop() { return GetSkinData(GunName()); }

    // The cheapest gun not owned (tries do not count), the earliest among equal prices; empty when
    // every gun is owned.
    std::string GetRandomClose() const;
    // A uniformly drawn name among all guns; empty for an empty list.
    std::string GetRandom() const;
};

} // namespace Lumo::Game::Data
