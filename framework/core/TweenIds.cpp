/*
 * Joins IdsBase and Ids, in that order, into a static array on the first call; the returned span
 * views that array without owning it.
 */
#include "framework/core/TweenIds.h"

#include <algorithm>

namespace OrvaneSDKSlim
{

std::span<const int> TweenIds::IdsToExcludeFromGameReset()
{
    static const std::array<int, IdsBase.size() + Ids.size()> s_Ids = []
    {
        std::array<int, IdsBase.size() + Ids.size()> ids{};
        const auto next = std::copy(IdsBase.begin(), IdsBase.end(), ids.begin());
        std::copy(Ids.begin(), Ids.end(), next);
        return ids;
    }();
    return s_Ids;
}

} // namespace OrvaneSDKSlim
