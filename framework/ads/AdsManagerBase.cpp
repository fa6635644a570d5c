#include "framework/ads/AdsManagerBase.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Time.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/Application.h"
#include "framework/core/GameConfigBase.h"
#include "framework/core/eExecutionOrderBase.h"

namespace OrvaneSDKSlim
{

int AdsManagerBase::ExecutionOrder() const
{
    return ToOrder(eExecutionOrderBase::AdsManager);
}

void AdsManagerBase::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    Singleton::Reflect(io_Reflector);
}

bool AdsManagerBase::UseDummyAdsOnDevice() const
{
    if (s_DummyAdsForced)
        return true;
    const GameConfigBase* const config = GameConfigBase::Instance();
    return config != nullptr && config->AdsMediation.m_UseDummyAdsOnDevice &&
           Application::IsDevelopmentBuild();
}

bool AdsManagerBase::IsRewardVideoLoaded() const
{
    return UseDummyAdsOnDevice();
}

eRewardVideoCallResult AdsManagerBase::ShowRewardVideo(RewardCallback i_OnSuccess, RewardCallback i_OnFail,
                                                       std::string_view i_Placement)
{
    // Without a mediation service only the dummy video can play, and it always ends with the reward.
    static_cast<void>(i_OnFail);
    if (!IsRewardVideoLoaded())
        return eRewardVideoCallResult::RewardVideoIsNotAvailable;
    m_RewardVideoPlacement = std::string(i_Placement);
    m_RewardVideoOnSuccess = std::move(i_OnSuccess);
    m_DummyRewardVideoFrame = Lumo::Engine::Time::FrameCount();
    return eRewardVideoCallResult::Success;
}

void AdsManagerBase::Update()
{
    Singleton::Update();
    finishDummyRewardVideo();
    pollRewardVideoAvailability();
}

void AdsManagerBase::finishDummyRewardVideo()
{
    if (m_DummyRewardVideoFrame < 0 || Lumo::Engine::Time::FrameCount() <= m_DummyRewardVideoFrame)
        return;
    m_DummyRewardVideoFrame = -1;
    const RewardCallback onSuccess = std::move(m_RewardVideoOnSuccess);
    m_RewardVideoOnSuccess = nullptr;
    if (onSuccess)
        onSuccess();
}

void AdsManagerBase::pollRewardVideoAvailability()
{
    m_RVAvailbilityCounterChecker -= Lumo::Engine::Time::DeltaTime();
    if (m_RVAvailbilityCounterChecker > 0.0f)
        return;
    m_RVAvailbilityCounterChecker = k_RVAvailbilityCounterCheckerTimer;
    const bool loaded = IsRewardVideoLoaded();
    if (loaded == m_RVAvailabilityState)
        return;
    m_RVAvailabilityState = loaded;
    OnRewardVideoAvailabilityChange.Invoke(loaded);
}

// Nothing is paced yet: no interstitial can be shown until a mediation service is connected.
void AdsManagerBase::LevelLoaded() {}

void AdsManagerBase::LevelCompleted()
{
    m_IsLevelCompleted = true;
}

void AdsManagerBase::LevelFailed()
{
    m_IsLevelCompleted = false;
}

} // namespace OrvaneSDKSlim
