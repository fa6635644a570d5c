/*
 * Drives the placeholder ad panels from the global open events and turns the tester's button
 * clicks into simulated adapter results. While enabled, the component listens to both open events
 * and to the three buttons; an open event shows a panel, and a click hides it and calls the
 * current mediation's sub-adapter. Awake and the dummy-ads change event decide whether the
 * listeners are attached, and m_IsRegistered keeps attaching and detaching in pairs. Every
 * listener is added with this component as its owner, which is how it is found again for removal.
 */
#include "framework/ads/mediation/AdsScreensDummy.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/mediation/IMediationNetwork.h"
#include "framework/core/GameConfigBase.h"

namespace OrvaneSDKSlim
{

namespace
{
// Looked up anew for each click, so no adapter pointer is kept between clicks. Null when there is
// no ads manager or it has no mediation; callers must check for it.
IMediationNetwork* Mediation()
{
    const AdsManager* const ads = AdsManager::Instance();
    return ads != nullptr ? ads->Mediation() : nullptr;
}

void SetShown(const Lumo::Engine::Ref<Lumo::Engine::GameObject>& i_Screen, bool i_Shown)
{
    if (Lumo::Engine::GameObject* const screen = i_Screen.Get())
        screen->SetActive(i_Shown);
}

// An unassigned button is skipped, so a scene may leave some of them out. The handlers capture a
// raw pointer to the component, so Unbind has to run with the same owner before the component goes
// away.
template <typename Handler>
void Bind(const Lumo::Engine::Ref<Lumo::Engine::Button>& i_Button, AdsScreensDummy* i_Owner,
          Handler i_Handler)
{
    if (Lumo::Engine::Button* const button = i_Button.Get())
        button->OnClick().Listeners().Add(i_Owner, std::move(i_Handler));
}

void Unbind(const Lumo::Engine::Ref<Lumo::Engine::Button>& i_Button, const AdsScreensDummy* i_Owner)
{
    if (Lumo::Engine::Button* const button = i_Button.Get())
        button->OnClick().Listeners().RemoveAll(i_Owner);
}
} // namespace

void AdsScreensDummy::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("InterstitialScreen", InterstitialScreen);
    io_Reflector.Field("RewardVideoScreen", RewardVideoScreen);
    io_Reflector.Field("InterstitialScreenCloseButton", InterstitialScreenCloseButton);
    io_Reflector.Field("RewardVideoScreenCloseButton", RewardVideoScreenCloseButton);
    io_Reflector.Field("RewardVideoScreenFailButton", RewardVideoScreenFailButton);
    io_Reflector.Field("m_IsAdsScreensDummyEnabledEditor", m_IsAdsScreensDummyEnabledEditor);
}

// Either source is enough: with the design-tool switch on, the result is true even without an ads
// manager. The manager's flag is read on each call, not cached.
bool AdsScreensDummy::IsEnabled() const
{
    const AdsManager* const ads = AdsManager::Instance();
    return m_IsAdsScreensDummyEnabledEditor || (ads != nullptr && ads->UseDummyAdsOnDevice());
}

void AdsScreensDummy::Awake()
{
    // Taken before any change event can reach this component, so OnDestroy can write back the
    // value found at start.
    if (const GameConfigBase* const config = GameConfigBase::Instance())
        m_OriginalUseDummyAdsOnDeviceValue = config->AdsMediation.m_UseDummyAdsOnDevice;
    AdsMediation::OnUseDummyAdsOnDeviceFromTestSuiteChangeEvent.Add(this,
                                                                    &AdsScreensDummy::onDummyAdsChanged);
    if (IsEnabled())
        registerScreens();
}

void AdsScreensDummy::OnDestroy()
{
    // Detached first, so that no later change of the switch can register the screens of a
    // component being destroyed.
    AdsMediation::OnUseDummyAdsOnDeviceFromTestSuiteChangeEvent.RemoveAll(this);
    unregisterScreens();
    if (GameConfigBase* const config = GameConfigBase::Instance())
        config->AdsMediation.m_UseDummyAdsOnDevice = m_OriginalUseDummyAdsOnDeviceValue;
}

void AdsScreensDummy::onDummyAdsChanged(bool i_Use)
{
    // Detaches first and then decides again from IsEnabled. For example, when the switch goes off
    // while m_IsAdsScreensDummyEnabledEditor is true, the listeners are removed and attached
    // again, and the screens keep working.
    unregisterScreens();
    static_cast<void>(i_Use); // IsEnabled reads the flag just set
    if (IsEnabled())
        registerScreens();
}

void AdsScreensDummy::registerScreens()
{
    // A second registration would attach every handler twice, and one click on a close button
    // would then run the simulation twice.
    if (m_IsRegistered)
        return;
    m_IsRegistered = true;
    AdsManagerBase::InterstitialEventsGlobal().OpenEvent.Add(this, &AdsScreensDummy::OnInterstitialOpened);
    AdsManagerBase::RewardVideoEventsGlobal().OpenEvent.Add(this, &AdsScreensDummy::OnRewardVideoOpened);
    Bind(InterstitialScreenCloseButton, this, [this] { interstitialCloseDown(); });
    Bind(RewardVideoScreenCloseButton, this, [this] { rewardVideoCloseDown(); });
    Bind(RewardVideoScreenFailButton, this, [this] { rewardVideoFailDown(); });
}

void AdsScreensDummy::unregisterScreens()
{
    if (!m_IsRegistered)
        return;
    m_IsRegistered = false;
    AdsManagerBase::InterstitialEventsGlobal().OpenEvent.RemoveAll(this);
    AdsManagerBase::RewardVideoEventsGlobal().OpenEvent.RemoveAll(this);
    Unbind(InterstitialScreenCloseButton, this);
    Unbind(RewardVideoScreenCloseButton, this);
    Unbind(RewardVideoScreenFailButton, this);
}

void AdsScreensDummy::OnInterstitialOpened(const std::string&)
{
    SetShown(InterstitialScreen, true);
}

void AdsScreensDummy::OnRewardVideoOpened(const std::string&)
{
    SetShown(RewardVideoScreen, true);
}

void AdsScreensDummy::interstitialCloseDown()
{
    // The panel is hidden before the simulation because the callbacks may lead to another dummy
    // request at once; hiding afterwards would close the panel just opened for it.
    SetShown(InterstitialScreen, false);
    if (IMediationNetwork* const mediation = Mediation();
        mediation != nullptr && mediation->Interstitial() != nullptr)
        mediation->Interstitial()->SimulateShownSuccessAndClose();
}

void AdsScreensDummy::rewardVideoCloseDown()
{
    SetShown(RewardVideoScreen, false);
    if (IMediationNetwork* const mediation = Mediation();
        mediation != nullptr && mediation->RewardVideo() != nullptr)
        mediation->RewardVideo()->SimulateShownSuccessAndClose();
}

void AdsScreensDummy::rewardVideoFailDown()
{
    // Same order as in the close handlers; only the simulation differs, so the listeners hear a
    // failure instead of a completed showing.
    SetShown(RewardVideoScreen, false);
    if (IMediationNetwork* const mediation = Mediation();
        mediation != nullptr && mediation->RewardVideo() != nullptr)
        mediation->RewardVideo()->SimulateFailedRewardVideoLoad();
}

} // namespace OrvaneSDKSlim
