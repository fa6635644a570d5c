#pragma once
// Tells layouts how much of the screen the banner takes: GetBannerSize answers the banner's
// height in the units of a canvas while a banner is shown, 0 otherwise. It follows the ads
// facade's banner shown and hidden events (OnBannerShown / OnBannerHidden).

#include "framework/core/Singleton.h"

namespace Lumo::Engine
{
class RectTransform;
class Reflector;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class BannerHelpManager : public Singleton<BannerHelpManager>
{
public:
    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    // The banner's height in the canvas's units (its pixel height over the canvas's vertical
    // scale); 0 while no banner is shown or when the canvas is collapsed.
    float GetBannerSize(const Lumo::Engine::RectTransform& i_CanvasRect) const;
    bool IsHaveBanner() const { return m_IsHaveBanner; }

    // The facade's banner events.
    void OnBannerShown();
    void OnBannerHidden();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_IsHaveBanner = false;
};

} // namespace OrvaneSDKSlim
