#pragma once
// The player skin catalogue: the designers' list and the worn skin. The shop lists and dresses from
// it, the slot machine draws its prizes from it, and the player character wears SkinName().

#include "engine/core/Event.h"
#include "game/data/SkinCatalogue.h"
#include "game/data/SkinPlayerData.h"

#include <string>
#include <string_view>

namespace Lumo::Game::Data
{

class SkinsPlayerData : public SkinCatalogue<SkinPlayerData>
{
public:
    static constexpr std::string_view SkinNameKey = "Lumo.Game.Data.SkinsPlayerData.SkinName";

    // The worn player skin was set.
    static inline Engine::Event<> UpdatedListeners;

    std::string SkinName() const { return wornName(SkinNameKey); }
    // Stores the name, then announces it.
    void SetSkinName(std::string_view i_Name);
    // The worn entry; null when the list is empty.
    SkinPlayerData* CurrentSkinShop() { return GetSkinData(SkinName()); }

    // A uniformly drawn name among the ordinary skins not owned (tries do not count as owned);
    // empty when there is none.
    std::string GetRandomSimpleClose() const;
    // A uniformly drawn name among the ordinary skins; empty when there is none.
    std::string GetRandomSimple() const;
};

} // namespace Lumo::Game::Data
