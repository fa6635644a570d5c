/*
 * Shows and hides the strip by switching its own game object on and off, so the object's active
 * flag is the only shown state and no second flag can drift from it.
 */
#include "framework/ads/local/LocalBannerStrip.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace OrvaneSDKSlim
{

void LocalBannerStrip::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Text", m_Text);
}

void LocalBannerStrip::Show(const std::string& i_Text)
{
    // Without an assigned label the text is dropped, but the strip still appears.
    if (Lumo::Engine::Text* const text = m_Text.Get())
        text->SetText(i_Text);
    GetGameObject().SetActive(true);
}

void LocalBannerStrip::Hide()
{
    GetGameObject().SetActive(false);
}

bool LocalBannerStrip::IsShown() const
{
    return GetGameObject().ActiveSelf();
}

} // namespace OrvaneSDKSlim
