#pragma once
// The hidden ads test panel: a tester opens it by tapping its hidden target ClickCounterDefault
// times, each tap within AllowedLastClickDeltaTime of real time of the previous one, while the
// remote IsTestSuiteEnabled is on. Its buttons (bound by the scene to the ...Down operations)
// drive the facade and the adapter's simulations: the mediation debugger, the dummy-ads switch,
// the banner, the interstitial and the rewarded video, and their simulated failures.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace Lumo::Engine
{
class GameObject;
class Reflector;
class Text;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class AdsDebugButtons final : public Lumo::Engine::Component
{
public:
    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    bool IsOpen() const;

    // The hidden tap target.
    void HiddenTapDown();
    void CloseDown();
    void ShowMediationDebuggerDown();
    void ToggleDummyAdsDown();
    void ShowBannerDown();
    void FailBannerDown();
    void HideBannerDown();
    void DestroyBannerDown();
    void LoadInterstitialDown();
    void ShowInterstitialDown();
    void FailInterstitialDown();
    void ShowRewardVideoDown();
    void FailRewardVideoDown();

    // Taps on the hidden target that open the panel.
    std::int32_t ClickCounterDefault = 6;
    // Real seconds allowed between two of those taps; a slower tap starts the count again.
    float AllowedLastClickDeltaTime = 2.0f;
    // The panel, hidden until opened.
    Lumo::Engine::Ref<Lumo::Engine::GameObject> m_Panel;
    // The dummy-ads button's label; its first text is the format of the switch's new value.
    Lumo::Engine::Ref<Lumo::Engine::Text> m_ToggleDummyAdsLabel;

protected:
    void Awake() override;

private:
    void open();

    std::int32_t m_ClickCount = 0;
    double m_LastClickTime = -1.0e9;
    std::string m_ToggleLabelFormat;
};

} // namespace OrvaneSDKSlim
