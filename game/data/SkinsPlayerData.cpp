/*
 * Stores and announces the worn skin's name, and draws prize names through DrawName with super
 * heroes filtered out.
 */
#include "game/data/SkinsPlayerData.h"

#include "game/data/SkinDraw.h"

namespace Lumo::Game::Data
{

void SkinsPlayerData::SetSkinName(std::string_view i_Name)
{
    // The name is not checked here; wornName falls back on reading when no entry has it.
    OrvaneSDKSlim::Prefs::SetString(SkinNameKey, i_Name);
    UpdatedListeners.Invoke();
}

std::string SkinsPlayerData::GetRandomSimpleClose() const
{
    return DrawName(m_Skins, [](const SkinPlayerData& i_Skin)
                    { return !i_Skin.IsOpenWithoutTryOnce() && !i_Skin.IsSuperHero; });
}

std::string SkinsPlayerData::GetRandomSimple() const
{
    return DrawName(m_Skins, [](const SkinPlayerData& i_Skin) { return !i_Skin.IsSuperHero; });
}

} // namespace Lumo::Game::Data
