#pragma once
// Tween ids the framework reserves. Tweens with an id listed in IdsBase (and the game's TweenIds)
// survive the base game reset, which kills every other running tween.

#include <array>

namespace OrvaneSDKSlim
{

struct TweenIdsBase
{
    static constexpr int RateUsRays = -100;
    static constexpr int NoKillOnReset = -90;
    static constexpr int Default = -80;

    static constexpr std::array<int, 2> IdsBase{RateUsRays, NoKillOnReset};
};

} // namespace OrvaneSDKSlim
