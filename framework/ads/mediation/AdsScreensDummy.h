#pragma once
// The development placeholder screens that stand in for real ads while dummy ads are on: a
// dummy interstitial or rewarded-video request opens a full-screen panel, and the tester's button
// closes it through the adapter's simulations, so the facade and every listener hear the same
// callbacks as with a real ad (close: shown and closed, with the reward for a video; fail: a
// display failure and a close without reward). It follows the dummy-ads switch while it lives and
// puts the switch back as it found it when it goes.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Lumo::Engine
{
class Button;
class GameObject;
class Reflector;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class AdsScreensDummy final : public Lumo::Engine::Component
{
public:
    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    bool IsEnabled() const;
    bool IsRegistered() const { return m_IsRegistered; }

    // The full-screen placeholder panels and their buttons (close: shown with the reward; fail: a
    // display failure without it).
    Lumo::Engine::Ref<Lumo::Engine::GameObject> InterstitialScreen;
    Lumo::Engine::Ref<Lumo::Engine::GameObject> RewardVideoScreen;
    Lumo::Engine::Ref<Lumo::Engine::Button> InterstitialScreenCloseButton;
    Lumo::Engine::Ref<Lumo::Engine::Button> RewardVideoScreenCloseButton;
    Lumo::Engine::Ref<Lumo::Engine::Button> RewardVideoScreenFailButton;
    // Design-tool switch: the screens work without dummy ads.
    bool m_IsAdsScreensDummyEnabledEditor = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void registerScreens();
    void unregisterScreens();
    void onDummyAdsChanged(bool i_Use);
    void OnInterstitialOpened(const std::string& i_Placement);
    void OnRewardVideoOpened(const std::string& i_Placement);
    void interstitialCloseDown();
    void rewardVideoCloseDown();
    void rewardVideoFailDown();

    bool m_OriginalUseDummyAdsOnDeviceValue = false;
    bool m_IsRegistered = false;
};

} // namespace OrvaneSDKSlim
