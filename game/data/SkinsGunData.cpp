/*
 * Stores and announces the worn gun's name, and picks prize names from the inherited list.
 */
#include "game/data/SkinsGunData.h"

#include "game/data/SkinDraw.h"

namespace Lumo::Game::Data
{

void SkinsGunData::SetGunName(std::string_view i_Name)
{
    OrvaneSDKSlim::Prefs::SetString(GunNameKey, i_Name);
    UpdatedListeners.Invoke();
}

std::string SkinsGunData::GetRandomClose() const
{
    const SkinGunData* cheapest = nullptr;
    // Nothing is drawn here: the strict comparison keeps the earlier of equal prices, so unowned
    // guns at 500, 300, 300 give the second.
    for (const SkinGunData& gun : m_Skins)
        if (!gun.IsOpenWithoutTryOnce() && (cheapest == nullptr || gun.Price < cheapest->Price))
            cheapest = &gun;
    return cheapest != nullptr ? cheapest->Name : std::string{};
}

std::string SkinsGunData::GetRandom() const
{
    return DrawName(m_Skins, [](const SkinGunData&) { return true; });
}

} // namespace Lumo::Game::Data
