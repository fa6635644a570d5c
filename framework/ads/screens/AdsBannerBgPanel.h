#pragma once
// The panel that fills the strip behind the mediation's banner, on the ads canvas. It follows the
// ads facade's banner shown and hidden events (OnBannerShown / OnBannerHidden): shown, the panel's
// image appears with the banner's height in pixels; hidden, it goes. It watches the main
// camera's pixel size every frame and fits the height again after a rotation or a new
// resolution. Layouts of the main canvas ask GetHeight how much of it the panel covers, and hear
// StateUpdatedListeners whenever the panel appears, goes or changes height.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace Lumo::Engine
{
class Camera;
class Canvas;
class Image;
class RectTransform;
class Reflector;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class AdsBannerBgPanel : public Lumo::Engine::Component
{
public:
    // The panel after it appeared, went or changed height.
    static inline Lumo::Engine::Event<AdsBannerBgPanel&> StateUpdatedListeners;

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    void OnBannerShown(std::string_view i_Placement);
    void OnBannerHidden(std::string_view i_Placement);

    // The height the panel covers, in units of the main canvas; 0 while no banner is shown or a
    // canvas, the panel's rectangle or the panel's object is missing or inactive.
    float GetHeight() const;
    float GetHeight(const Lumo::Engine::Canvas* i_MainCanvas) const;
    float MainHeight() const { return GetHeight(); }
    bool IsBannerShown() const { return m_IsBannerShown; }
    // The panel's look is set by its template; nothing to refresh.
    void UpdateBannerBgPanelImage() {}

    // The panel.
    Lumo::Engine::Ref<Lumo::Engine::Image> BannerBgPanelImage;
    // The panel image's rectangle.
    Lumo::Engine::Ref<Lumo::Engine::RectTransform> m_RectTransform;
    // The canvas the panel is drawn on.
    Lumo::Engine::Ref<Lumo::Engine::Canvas> m_AdsCanvas;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void bannerShownCallback() { OnBannerShown("None"); }
    void bannerHiddenCallback() { OnBannerHidden("None"); }
    // The game's main canvas: the first root canvas found other than the ads canvas.
    const Lumo::Engine::Canvas* mainCanvas() const;
    void fitToBanner();
    void setImageShown(bool i_Shown);

    mutable Lumo::Engine::Ref<Lumo::Engine::Canvas> m_MainCanvasCache;
    Lumo::Engine::Ref<Lumo::Engine::Camera> m_HeldCamera;
    int m_OldWidth = 0;
    int m_Oldheight = 0;
    bool m_IsBannerShown = false;
    float m_DPI = 0.0f;
    int m_ScreenHeight = 0;
};

} // namespace OrvaneSDKSlim
