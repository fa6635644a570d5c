/*
 * Joins the ads facade's separate rewarded and unrewarded close handlers into one callback taking
 * a bool. A request first passes the loaded check, which also covers a missing ads manager, and
 * goes no further if that fails.
 */
#include "game/managers/AdsHelperManager.h"

#include "framework/ads/AdsManager.h"

#include <memory>
#include <utility>

namespace Lumo::Game::Managers
{

using OrvaneSDKSlim::AdsManager;

AdsHelperManager& AdsHelperManager::Instance()
{
    static AdsHelperManager s_Instance;
    return s_Instance;
}

bool AdsHelperManager::IsRewardVideoLoaded()
{
    const AdsManager* const ads = AdsManager::IsInstanceNull() ? nullptr : AdsManager::Instance();
    return ads != nullptr && ads->IsRewardVideoLoaded();
}

bool AdsHelperManager::ShowRewardVideo(const std::string_view i_PlacementId,
                                       RewardVideoClose i_RewardVideoClose)
{
    if (!IsRewardVideoLoaded())
        return false;
    // One callback for both outcomes, shared so that whichever close comes runs it once.
    auto close = std::make_shared<RewardVideoClose>(std::move(i_RewardVideoClose));
    const auto report = [close](const bool i_IsRVSuccess)
    {
        // The callback is emptied before it is called, so a second close, even one arriving while
        // it runs, finds nothing to call.
        if (*close)
            std::exchange(*close, nullptr)(i_IsRVSuccess);
    };
    return AdsManager::Instance()->ShowRewardVideo([report] { report(true); }, [report] { report(false); },
                                                   i_PlacementId) ==
           OrvaneSDKSlim::eRewardVideoCallResult::Success;
}

} // namespace Lumo::Game::Managers
