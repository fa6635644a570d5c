#include "framework/ads/AdsTypes.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/video/VideoPlayer.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/screens/AdsBannerBgPanel.h"
#include "framework/ads/screens/AdsInterstitialPreview.h"
#include "framework/ads/screens/BannerHelpManager.h"
#include "framework/ads/screens/CrossPromoVid.h"
#include "framework/ads/screens/VideoAdPlayer.h"
#include "framework/ads/screens/VideoAdPlayerChunks.h"

namespace OrvaneSDKSlim
{

void RegisterFrameworkAdsTypes()
{
    Lumo::Engine::ComponentRegistry::Register<AdsManager>("AdsManager");
    Lumo::Engine::ComponentRegistry::Register<AdsBannerBgPanel>("AdsBannerBgPanel");
    Lumo::Engine::ComponentRegistry::Register<AdsInterstitialPreview>("AdsInterstitialPreview");
    Lumo::Engine::ComponentRegistry::Register<BannerHelpManager>("BannerHelpManager");
    Lumo::Engine::ComponentRegistry::Register<CrossPromoVid>("CrossPromoVid");
    Lumo::Engine::ComponentRegistry::Register<VideoAdPlayer>("VideoAdPlayer");
    Lumo::Engine::ComponentRegistry::Register<VideoAdPlayerChunks>("VideoAdPlayerChunks");
    Lumo::Engine::AssetKinds::Register<AdConfiguration>("config/crosspromo/");
    Lumo::Engine::RegisterVideoTypes();
}

} // namespace OrvaneSDKSlim
