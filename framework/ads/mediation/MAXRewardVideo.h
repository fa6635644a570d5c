#pragma once
// The rewarded-video sub-adapter over the mediation SDK (MaxSdk): keeps a video loaded (from its
// start, after every showing and after a display failure, with the 2-4-8-16 s back-off after failed
// loads), mutes the game while a video plays, and raises the callback set of the last request on
// the main thread. The close is reported 0.05 s of real time after the dismissal, so a reward
// notification that the SDK sends just after the dismissal still counts. Found by MAXMediation.

#include "engine/core/Component.h"
#include "framework/ads/mediation/AdLoadRetry.h"
#include "framework/ads/mediation/IRewardVideo.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Lumo::Engine
{
class Reflector;
}

namespace OrvaneSDKSlim
{

class RewardVideoEvents;

class MAXRewardVideo final : public Lumo::Engine::Component, public IRewardVideo
{
public:
    // Real seconds between the dismissal and the close report.
    static constexpr double k_CloseDelaySeconds = 0.05;

    void Reflect(Lumo::Engine::Reflector&) {}
    void Initialize() override;
    bool IsRewardVideoAvailable() const override;
    void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events, bool i_DummyAd) override;
    void SimulateShownSuccessAndClose() override;
    void SimulateFailedRewardVideoLoad() override;
    void LoadRewardVideo();

    std::int32_t RetryAttempt() const { return m_Retry.RetryAttempt(); }
    double RetryDelay() const { return m_Retry.RetryDelay(); }

protected:
    void OnDestroy() override;

private:
    void ensureEvents();
    void onLoaded();
    void onLoadFailed(std::int32_t i_ErrorCode);
    void onDisplayed();
    void onRewardReceived();
    void onHidden();
    void onShowFailed(std::int32_t i_ErrorCode);
    void reportClosed();

    std::shared_ptr<RewardVideoEvents> m_RewardVideoEventsDummy;
    bool m_IsRVSuccess = false;
    AdLoadRetry m_Retry;
    std::string m_AdUnitId;
};

} // namespace OrvaneSDKSlim
