#pragma once
// The rewarded-video part of a mediation adapter: keeps a video loaded, shows it and reports
// opened, reward, closed (with whether the reward was granted in that showing) and display failures
// through the callback set of the last request.

#include <memory>

namespace OrvaneSDKSlim
{

class RewardVideoEvents;

class IRewardVideo
{
public:
    virtual ~IRewardVideo() = default;
    virtual void Initialize() = 0;
    virtual bool IsRewardVideoAvailable() const = 0;
    virtual void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events, bool i_DummyAd) = 0;
    virtual void SimulateShownSuccessAndClose() = 0;
    virtual void SimulateFailedRewardVideoLoad() = 0;
};

} // namespace OrvaneSDKSlim
