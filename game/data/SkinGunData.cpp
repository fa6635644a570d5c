/*
 * Ownership is a preference under a key built from the skin's name, while a try is only a member
 * flag; both ways of opening end by invoking OpenedListeners.
 */
#include "game/data/SkinGunData.h"

#include "framework/core/Prefs.h"

namespace Lumo::Game::Data
{

using OrvaneSDKSlim::Prefs;

void SkinGunData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Name", Name);
    io_Reflector.Field("TitleName", TitleName);
    io_Reflector.Field("Price", Price);
}

bool SkinGunData::IsOpenWithoutTryOnce() const
{
    return Price < 0 || Prefs::GetInt(IsOpenKey(), 0) == 1;
}

void SkinGunData::SetOpen()
{
    // Stored first, so a listener that asks IsOpen already gets true.
    Prefs::SetInt(IsOpenKey(), 1);
    OpenedListeners.Invoke(*this);
}

void SkinGunData::SetTryOnce()
{
    m_IsTryOnce = true;
    OpenedListeners.Invoke(*this);
}

} // namespace Lumo::Game::Data
