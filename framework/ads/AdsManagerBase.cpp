#include "framework/ads/AdsManagerBase.h"

#include "engine/assets/Reflector.h"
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
