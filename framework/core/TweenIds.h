#pragma once
// The game's tween ids on top of the framework's, and the list of ids a game reset leaves running:
// the framework's IdsBase followed by the game's Ids.

#include "framework/core/TweenIdsBase.h"

#include <array>
#include <span>

namespace OrvaneSDKSlim
{

struct TweenIds : TweenIdsBase
{
    static constexpr int Example = 1;

    static constexpr std::array<int, 1> Ids{Example};

    // { -100, -90, 1 }.
    static std::span<const int> IdsToExcludeFromGameReset();
};

} // namespace OrvaneSDKSlim
