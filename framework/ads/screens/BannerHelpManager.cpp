/*
 * Remembers whether a banner is on screen and turns its pixel height into canvas units on request.
 * The two event handlers only flip the flag; GetBannerSize reads the screen on each call, so a
 * rotation needs no event here.
 */
#include "framework/ads/screens/BannerHelpManager.h"

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/AdsManagerBase.h"
#include "framework/ads/screens/BannerSize.h"

namespace OrvaneSDKSlim
{

void BannerHelpManager::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    Singleton::Reflect(io_Reflector);
}

void BannerHelpManager::OnEnable()
{
    Singleton::OnEnable();
    AdsManagerBase::OnBannerShown.Add(this, &BannerHelpManager::OnBannerShown);
    AdsManagerBase::OnBannerHidden.Add(this, &BannerHelpManager::OnBannerHidden);
}

void BannerHelpManager::OnDisable()
{
    Singleton::OnDisable();
    // Banner changes that happen while this is disabled go unheard, and the flag keeps its last
    // value.
    AdsManagerBase::OnBannerShown.Remove(this, &BannerHelpManager::OnBannerShown);
    AdsManagerBase::OnBannerHidden.Remove(this, &BannerHelpManager::OnBannerHidden);
}

float BannerHelpManager::GetBannerSize(const Lumo::Engine::RectTransform& i_CanvasRect) const
{
    if (!m_IsHaveBanner)
        return 0.0f;
    // A banner of 150 pixels on a canvas scaled by 0.5 takes 150 / 0.5 = 300 units.
    const float scale = i_CanvasRect.GetTransform().LocalScale().y;
    if (scale == 0.0f)
        return 0.0f;
    const int pixels = BannerSize::HeightPixels(Lumo::Engine::Screen::Height(), Lumo::Engine::Screen::Dpi());
    return static_cast<float>(pixels) / scale;
}

void BannerHelpManager::OnBannerShown()
{
    m_IsHaveBanner = true;
}

void BannerHelpManager::OnBannerHidden()
{
    m_IsHaveBanner = false;
}

} // namespace OrvaneSDKSlim
