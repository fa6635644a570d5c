/*
 * Keeps a player skin's ownership and try count in preferences, under keys that end in its name.
 * The object holds neither value, so each query reads the store again.
 */
#include "game/data/SkinPlayerData.h"

#include "framework/core/Prefs.h"

#include <algorithm>

namespace Lumo::Game::Data
{

using OrvaneSDKSlim::Prefs;

void SkinPlayerData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Name", Name);
    io_Reflector.Field("TitleName", TitleName);
    io_Reflector.Field("Price", Price);
    io_Reflector.Field("IsSuperHero", IsSuperHero);
}

bool SkinPlayerData::IsOpenWithoutTryOnce() const
{
    return Price < 0 || Prefs::GetInt(IsOpenKey(), 0) == 1;
}

std::int32_t SkinPlayerData::TryOnceCount() const
{
    return Prefs::GetInt(IsTryOnceKey(), 0);
}

void SkinPlayerData::SetOpen()
{
    Prefs::SetInt(IsOpenKey(), 1);
    OpenedListeners.Invoke(*this);
}

void SkinPlayerData::AddTryOnce(const std::int32_t i_Count)
{
    // Added in 64 bits so the sum cannot overflow before it is clamped: a count of 2 plus -5 gives
    // -3, stored as 0.
    const std::int64_t sum = static_cast<std::int64_t>(TryOnceCount()) + i_Count;
    Prefs::SetInt(IsTryOnceKey(), static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, INT32_MAX)));
    // An owned skin is announced even when its count falls to 0.
    if (IsOpen())
        OpenedListeners.Invoke(*this);
}

} // namespace Lumo::Game::Data
