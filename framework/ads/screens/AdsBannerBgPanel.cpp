/*
 * Keeps a strip image sized to the ad banner and tells layouts how much height it takes. The
 * facade's events reach OnBannerShown and OnBannerHidden through two small callbacks; each updates
 * the shown flag and the image, then invokes StateUpdatedListeners. Update replays the shown path
 * when the pixel size changes. GetHeight reads the same flag and rectangle, so both must be
 * current before the listeners run.
 */
#include "framework/ads/screens/AdsBannerBgPanel.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/AdsManagerBase.h"
#include "framework/ads/screens/BannerSize.h"

#include <cmath>

namespace OrvaneSDKSlim
{

void AdsBannerBgPanel::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("BannerBgPanelImage", BannerBgPanelImage);
    io_Reflector.Field("m_RectTransform", m_RectTransform);
    io_Reflector.Field("m_AdsCanvas", m_AdsCanvas);
}

void AdsBannerBgPanel::Awake()
{
    Component::Awake();
    // Starts hidden to agree with m_IsBannerShown, which is false until the first shown event.
    setImageShown(false);
}

void AdsBannerBgPanel::OnEnable()
{
    Component::OnEnable();
    AdsManagerBase::OnBannerShown.Add(this, &AdsBannerBgPanel::bannerShownCallback);
    AdsManagerBase::OnBannerHidden.Add(this, &AdsBannerBgPanel::bannerHiddenCallback);
}

void AdsBannerBgPanel::OnDisable()
{
    // While disabled the panel hears neither event, so m_IsBannerShown keeps its last value.
    Component::OnDisable();
    AdsManagerBase::OnBannerShown.Remove(this, &AdsBannerBgPanel::bannerShownCallback);
    AdsManagerBase::OnBannerHidden.Remove(this, &AdsBannerBgPanel::bannerHiddenCallback);
}

void AdsBannerBgPanel::OnBannerShown(std::string_view)
{
    m_IsBannerShown = true;
    setImageShown(true);
    // Fitted before the listeners are invoked: a layout that calls GetHeight from its listener
    // would otherwise read the previous height.
    fitToBanner();
    StateUpdatedListeners.Invoke(*this);
}

void AdsBannerBgPanel::OnBannerHidden(std::string_view)
{
    m_IsBannerShown = false;
    setImageShown(false);
    StateUpdatedListeners.Invoke(*this);
}

// The camera's pixel size moves with rotations and resolution changes; without a camera the
// screen's own size stands in.
void AdsBannerBgPanel::Update()
{
    const Lumo::Engine::Camera* const camera = Lumo::Engine::Camera::Main(GetScene(), m_HeldCamera);
    const int width = camera != nullptr ? static_cast<int>(std::lround(camera->PixelWidth()))
                                        : Lumo::Engine::Screen::Width();
    const int height = camera != nullptr ? static_cast<int>(std::lround(camera->PixelHeight()))
                                         : Lumo::Engine::Screen::Height();
    // The stored sizes start at 0, so the first frame with a real size passes this check as a
    // change.
    if (width == m_OldWidth && height == m_Oldheight)
        return;
    m_OldWidth = width;
    m_Oldheight = height;
    // With no banner only the new size is recorded; the next OnBannerShown reads the screen
    // afresh.
    if (m_IsBannerShown)
        OnBannerShown("None");
}

float AdsBannerBgPanel::GetHeight() const
{
    return GetHeight(mainCanvas());
}

float AdsBannerBgPanel::GetHeight(const Lumo::Engine::Canvas* i_MainCanvas) const
{
    const Lumo::Engine::Canvas* const adsCanvas = m_AdsCanvas.Get();
    const Lumo::Engine::RectTransform* const rect = m_RectTransform.Get();
    if (!m_IsBannerShown || i_MainCanvas == nullptr || adsCanvas == nullptr || rect == nullptr ||
        !GetGameObject().ActiveInHierarchy())
        return 0.0f;
    const Lumo::Engine::RectTransform* const mainRect = i_MainCanvas->Rect();
    const Lumo::Engine::RectTransform* const adsRect = adsCanvas->Rect();
    if (mainRect == nullptr || adsRect == nullptr || adsRect->Size().y <= 0.0f)
        return 0.0f;
    // Carries the panel's share of the ads canvas over to the main canvas: with canvases 1920 and
    // 2400 units tall, a panel of 150 gives 1920 / 2400 * 150 = 120. The check above keeps the
    // divisor positive.
    return mainRect->Size().y / adsRect->Size().y * rect->Size().y;
}

const Lumo::Engine::Canvas* AdsBannerBgPanel::mainCanvas() const
{
    // The scene is searched only while the cached reference yields nothing.
    if (const Lumo::Engine::Canvas* const cached = m_MainCanvasCache.Get())
        return cached;
    for (Lumo::Engine::Canvas* canvas : GetScene().FindObjectsOfType<Lumo::Engine::Canvas>())
        if (canvas != m_AdsCanvas.Get() && canvas->IsRootCanvas())
        {
            m_MainCanvasCache = canvas;
            return canvas;
        }
    return nullptr;
}

void AdsBannerBgPanel::fitToBanner()
{
    m_DPI = Lumo::Engine::Screen::Dpi();
    m_ScreenHeight = Lumo::Engine::Screen::Height();
    Lumo::Engine::RectTransform* const rect = m_RectTransform.Get();
    if (rect == nullptr)
        return;
    const int pixels = BannerSize::HeightPixels(m_ScreenHeight, m_DPI);
    // The pixel count is used directly as the rectangle's size, so it matches the banner where one
    // unit of the ads canvas is one pixel.
    rect->SetSizeWithCurrentAnchors(Lumo::Engine::RectAxis::Vertical, static_cast<float>(pixels));
}

void AdsBannerBgPanel::setImageShown(const bool i_Shown)
{
    if (Lumo::Engine::Image* const image = BannerBgPanelImage.Get())
        image->SetEnabled(i_Shown);
}

} // namespace OrvaneSDKSlim
