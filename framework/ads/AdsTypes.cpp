/*
 * Enters the ads components, the debug-button operations, the local ad settings and the
 * cross-promotion configuration into the engine's registries, so that scenes and assets can refer
 * to them by text. Each component or operation entry pairs a C++ type or method with the name that
 * data uses for it. No ad object is created here, which is why the call has to come before the
 * first asset that uses one of these names.
 */
#include "framework/ads/AdsTypes.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/ui/OperationRegistry.h"
#include "engine/video/VideoPlayer.h"
#include "framework/ads/AdsDebugButtons.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/MainThreadDispatcher.h"
#include "framework/ads/local/LocalAdNetwork.h"
#include "framework/ads/local/LocalAdPanel.h"
#include "framework/ads/local/LocalBannerStrip.h"
#include "framework/ads/mediation/AdsScreensDummy.h"
#include "framework/ads/mediation/IronSourceMediation.h"
#include "framework/ads/mediation/MAXMediation.h"
#include "framework/ads/mediation/PellarMediation.h"
#include "framework/ads/screens/AdsBannerBgPanel.h"
#include "framework/ads/screens/AdsInterstitialPreview.h"
#include "framework/ads/screens/BannerHelpManager.h"
#include "framework/ads/screens/CrossPromoVid.h"
#include "framework/ads/screens/VideoAdPlayer.h"
#include "framework/ads/screens/VideoAdPlayerChunks.h"

namespace OrvaneSDKSlim
{

// The compiler checks the types but not the strings. Renaming a class can leave its string as it
// is, while changing a string breaks the scenes that already hold the old one.
void RegisterFrameworkAdsTypes()
{
    using Lumo::Engine::ComponentRegistry;
    ComponentRegistry::Register<AdsManager>("AdsManager");
    ComponentRegistry::Register<MainThreadDispatcher>("MainThreadDispatcher");
    // Registering several adapters does not choose between them; the facade uses the one its
    // MediationNetwork field refers to.
    ComponentRegistry::Register<MAXMediation>("MAXMediation");
    ComponentRegistry::Register<MAXBanner>("MAXBanner");
    ComponentRegistry::Register<MAXInterstitial>("MAXInterstitial");
    ComponentRegistry::Register<MAXRewardVideo>("MAXRewardVideo");
    ComponentRegistry::Register<IronSourceMediation>("IronSourceMediation");
    ComponentRegistry::Register<PellarMediation>("PellarMediation");
    ComponentRegistry::Register<AdsScreensDummy>("AdsScreensDummy");
    ComponentRegistry::Register<LocalAdNetwork>("LocalAdNetwork");
    ComponentRegistry::Register<AdsDebugButtons>("AdsDebugButtons");
    using Lumo::Engine::OperationRegistry;
    // The first string of an operation repeats the name under which its component is registered
    // above, so the two must change together. The method is a template argument: removing it stops
    // the build here, whereas a misspelled string goes unnoticed until data asks for it.
    OperationRegistry::Register<&AdsDebugButtons::HiddenTapDown>("AdsDebugButtons", "HiddenTapDown");
    OperationRegistry::Register<&AdsDebugButtons::CloseDown>("AdsDebugButtons", "CloseDown");
    OperationRegistry::Register<&AdsDebugButtons::ShowMediationDebuggerDown>("AdsDebugButtons",
                                                                             "ShowMediationDebuggerDown");
    OperationRegistry::Register<&AdsDebugButtons::ToggleDummyAdsDown>("AdsDebugButtons",
                                                                      "ToggleDummyAdsDown");
    OperationRegistry::Register<&AdsDebugButtons::ShowBannerDown>("AdsDebugButtons", "ShowBannerDown");
    OperationRegistry::Register<&AdsDebugButtons::FailBannerDown>("AdsDebugButtons", "FailBannerDown");
    OperationRegistry::Register<&AdsDebugButtons::HideBannerDown>("AdsDebugButtons", "HideBannerDown");
    OperationRegistry::Register<&AdsDebugButtons::DestroyBannerDown>("AdsDebugButtons", "DestroyBannerDown");
    OperationRegistry::Register<&AdsDebugButtons::LoadInterstitialDown>("AdsDebugButtons",
                                                                        "LoadInterstitialDown");
    OperationRegistry::Register<&AdsDebugButtons::ShowInterstitialDown>("AdsDebugButtons",
                                                                        "ShowInterstitialDown");
    OperationRegistry::Register<&AdsDebugButtons::FailInterstitialDown>("AdsDebugButtons",
                                                                        "FailInterstitialDown");
    OperationRegistry::Register<&AdsDebugButtons::ShowRewardVideoDown>("AdsDebugButtons",
                                                                       "ShowRewardVideoDown");
    OperationRegistry::Register<&AdsDebugButtons::FailRewardVideoDown>("AdsDebugButtons",
                                                                       "FailRewardVideoDown");
    ComponentRegistry::Register<LocalAdPanel>("LocalAdPanel");
    ComponentRegistry::Register<LocalBannerStrip>("LocalBannerStrip");
    // No name is passed for the settings, unlike the components around them, so their key is not
    // decided in this list.
    Lumo::Engine::ConfigAsset<LocalAdNetworkSettings>::Register();
    ComponentRegistry::Register<AdsBannerBgPanel>("AdsBannerBgPanel");
    ComponentRegistry::Register<AdsInterstitialPreview>("AdsInterstitialPreview");
    ComponentRegistry::Register<BannerHelpManager>("BannerHelpManager");
    ComponentRegistry::Register<CrossPromoVid>("CrossPromoVid");
    ComponentRegistry::Register<VideoAdPlayer>("VideoAdPlayer");
    ComponentRegistry::Register<VideoAdPlayerChunks>("VideoAdPlayerChunks");
    // Ties the configuration type to this asset path; if the cross-promotion assets move, the text
    // has to move with them.
    Lumo::Engine::AssetKinds::Register<AdConfiguration>("config/crosspromo/");
    // The engine's video types come along with this call, so start-up code that calls only this
    // function has them too.
    Lumo::Engine::RegisterVideoTypes();
}

} // namespace OrvaneSDKSlim
