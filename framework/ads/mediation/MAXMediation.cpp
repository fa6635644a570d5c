/*
 * Brings the mediation SDK up and relays the facade's ad calls to three sub-adapters. Init finds
 * the sub-adapters, subscribes to the SDK and starts it. The SDK's answer arrives on its own
 * thread and is posted to the main thread, where onSdkInitializedEvent initialises the
 * sub-adapters, sets m_IsInit and raises the initialised event. A show, hide or load request does
 * nothing when its sub-adapter is absent. OnDestroy takes the subscriptions back.
 */
#include "framework/ads/mediation/MAXMediation.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/ads/AdsActivity.h"
#include "framework/ads/mediation/MaxAdUnits.h"
#include "framework/ads/mediation/MaxMainThreadPost.h"
#include "framework/ads/mediation/MaxSdk.h"
#include "framework/core/GameConfigBase.h"
#include "framework/core/StorageManager.h"
#include "framework/ui/menus/MenuManagerBase.h"

namespace OrvaneSDKSlim
{

namespace
{
constexpr std::int32_t k_ConsentDoesNotApply = 2;
}

bool IsConsentScreenDue(bool i_Required, bool i_ConsentStored, std::int32_t i_ConsentDialogState)
{
    // With the screen required and no consent stored, states 0 and 1 give true; state 2 gives
    // false even though nothing is stored.
    return i_Required && !i_ConsentStored && i_ConsentDialogState != k_ConsentDoesNotApply;
}

void MAXMediation::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("MAXBanner", MAXBanner);
    io_Reflector.Field("MAXInterstitial", MAXInterstitial);
    io_Reflector.Field("MAXRewardVideo", MAXRewardVideo);
}

void MAXMediation::SetRefs()
{
    // The template argument carries its full namespace because inside this class the plain name
    // means the member, not the type. A reference that is already assigned is kept.
    if (MAXBanner.IsNull())
        MAXBanner = GetComponentInChildren<::OrvaneSDKSlim::MAXBanner>(true);
    if (MAXInterstitial.IsNull())
        MAXInterstitial = GetComponentInChildren<::OrvaneSDKSlim::MAXInterstitial>(true);
    if (MAXRewardVideo.IsNull())
        MAXRewardVideo = GetComponentInChildren<::OrvaneSDKSlim::MAXRewardVideo>(true);
}

void MAXMediation::Init(Callback i_OnInitialized)
{
    SetRefs();
    // Registered before the SDK check: with no SDK the callback stays in the event, but Init
    // neither calls it nor changes m_IsInit.
    if (i_OnInitialized)
        m_OnInitializedCallback.Add(this, [callback = std::move(i_OnInitialized)] { callback(); });
    MaxSdk* const sdk = MaxSdk::Current();
    if (sdk == nullptr)
    {
        Lumo::Engine::Log::Warning("MAXMediation: no mediation SDK is installed; ads stay off");
        return;
    }
    // The handlers capture this Ref instead of the raw pointer: their posted work may run after
    // the adapter is destroyed, and PostToAdapter then drops it.
    const Lumo::Engine::Ref<MAXMediation> self(this);
    MaxSdkNotifications& sdkEvents = sdk->Notifications();
    // Both subscriptions precede InitializeSdk, so a start notification raised during that very
    // call still finds its handler.
    sdkEvents.OnSdkInitializedEvent.Add(this,
                                        [self](MaxSdkConfiguration i_Configuration)
                                        {
                                            PostToAdapter(
                                                self, [i_Configuration](MAXMediation& io_Mediation)
                                                { io_Mediation.onSdkInitializedEvent(i_Configuration); });
                                        });
    sdkEvents.OnInterstitialLoadedEvent.Add(this,
                                            [self](const std::string&)
                                            {
                                                // The ad unit id is ignored: a loaded notification
                                                // for any interstitial unit raises the ready event.
                                                PostToAdapter(
                                                    self, [](MAXMediation& io_Mediation)
                                                    { io_Mediation.m_OnInterstitialAdReadyEvent.Invoke(); });
                                            });
    AdsActivityLog::Report("start", "mediation SDK");
    sdk->SetSdkKey(MaxAdUnits::SdkKey());
    sdk->InitializeSdk();
}

void MAXMediation::onSdkInitializedEvent(const MaxSdkConfiguration& i_Configuration)
{
    if (MaxSdk* const sdk = MaxSdk::Current())
        sdk->SetHasUserConsent(true);
    openConsentScreenWhenRequired(i_Configuration);
    if (IBanner* const banner = Banner())
        banner->Initialize();
    if (IInterstitial* const interstitial = Interstitial())
        interstitial->Initialize();
    if (IRewardVideo* const rewardVideo = RewardVideo())
        rewardVideo->Initialize();
    // Set after the sub-adapters are initialised and before the callbacks run, so a callback that
    // checks IsInit() sees true and can request ads at once.
    m_IsInit = true;
    AdsActivityLog::Report("init", "mediation initialised");
    m_OnInitializedCallback.Invoke();
}

void MAXMediation::openConsentScreenWhenRequired(const MaxSdkConfiguration& i_Configuration)
{
    const GameConfigBase* const config = GameConfigBase::Instance();
    const StorageManager* const storage = StorageManager::Instance();
    // A missing configuration counts as "not required" and keeps the screen closed; a missing
    // storage counts as "no consent stored", so a required screen still opens.
    if (!IsConsentScreenDue(config != nullptr && config->AdsMediation.IsGDPRRequired,
                            storage != nullptr && storage->IsGDPRConsentGiven(),
                            i_Configuration.ConsentDialogState))
        return;
    if (MenuManagerV1::MenuManagerBase* const menus = MenuManagerV1::MenuManagerBase::Instance())
        menus->OpenMenuScreen("Screen_GDPR");
}

bool MAXMediation::IsInterstitialAvailable() const
{
    return MAXInterstitial && MAXInterstitial->IsInterstitialAvailable();
}

bool MAXMediation::IsRewardVideoAvailable() const
{
    return MAXRewardVideo && MAXRewardVideo->IsRewardVideoAvailable();
}

void MAXMediation::ShowBanner(std::shared_ptr<BannerEvents> i_Events)
{
    if (IBanner* const banner = Banner())
        banner->ShowBanner(std::move(i_Events));
}

void MAXMediation::ShowInterstitial(std::shared_ptr<InterstitialEvents> i_Events, bool i_DummyAd)
{
    if (IInterstitial* const interstitial = Interstitial())
        interstitial->ShowInterstitial(std::move(i_Events), i_DummyAd);
}

void MAXMediation::ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events, bool i_DummyAd)
{
    if (IRewardVideo* const rewardVideo = RewardVideo())
        rewardVideo->ShowRewardVideo(std::move(i_Events), i_DummyAd);
}

void MAXMediation::HideBanner()
{
    if (IBanner* const banner = Banner())
        banner->HideBanner();
}

void MAXMediation::DestroyBanner()
{
    if (IBanner* const banner = Banner())
        banner->DestroyBanner();
}

void MAXMediation::LoadInterstitial()
{
    if (IInterstitial* const interstitial = Interstitial())
        interstitial->LoadInterstitial();
}

void MAXMediation::ShowMediationDebugger()
{
    if (MaxSdk* const sdk = MaxSdk::Current())
        sdk->ShowMediationDebugger();
}

void MAXMediation::OnDestroy()
{
    if (MaxSdk* const sdk = MaxSdk::Current())
    {
        // Removes by owner, which covers the handlers added in Init. Work already posted is not
        // removed here; its Ref check discards it.
        sdk->Notifications().OnSdkInitializedEvent.RemoveAll(this);
        sdk->Notifications().OnInterstitialLoadedEvent.RemoveAll(this);
    }
}

} // namespace OrvaneSDKSlim
