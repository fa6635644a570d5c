#pragma once
// The claim button with the swinging multiplier arrow: a rewarded-video button whose reward is the
// base amount times the multiplier of the segment the arrow points at (the first segment pays x2,
// the next x3, and so on). The arrow swings while the button is interactable; when the video
// starts its angle is kept, and when it closes with the reward the multiplier is picked at that
// angle and the amount is sent (through the collectable or the older coin sender when one is
// assigned), then the claim callbacks run. The level-complete screen sets it up.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/ads/eRewardVideoCallResult.h"

#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <span>
#include <vector>

namespace Lumo::Engine
{
class Reflector;
class Text;
class Transform;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class AnimatorRotator;
class AnimatorScaler;
class CoinSender;
class CollectableSender;
class ExtendedButton_RV;

class Button_ClaimMoney_RV_1 : public Lumo::Engine::Component
{
public:
    using RewardVideoCallback = std::function<void(eRewardVideoCallResult)>;
    using Callback = std::function<void()>;

    static constexpr const char* Placement = "LevelCompleted_ClaimRV";

    // A local z angle in degrees mapped into (-180, 180].
    static float MapAngle(float i_Degrees);
    // The first segment i with borders[i + 1] <= angle <= borders[i]; nothing outside them all.
    static std::optional<std::int32_t> FindSegment(std::span<const float> i_Borders, float i_Angle);

    void Set(std::int32_t i_CoinAmount, RewardVideoCallback i_OnRewardVideo, Callback i_OnSuccess,
             Callback i_OnFail, Callback i_OnCompleted);
    void SetCoins(std::int32_t i_CoinAmount);
    // Adds the callbacks to those already set (they accumulate until ResetEvents).
    void SetEvents(RewardVideoCallback i_OnRewardVideo, Callback i_OnSuccess, Callback i_OnFail,
                   Callback i_OnCompleted);
    void ResetEvents();

    std::int32_t MoneyMultiplier() const { return m_MoneyMultiplier; }
    std::int32_t ShownAmount() const { return m_MoneyToReceive * m_MoneyMultiplier; }
    // Picks the multiplier of the segment the arrow points at; outside every segment it keeps it.
    void PickMultiplier();

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void refreshAmount();
    void rewardVideoResult(eRewardVideoCallResult i_Result);
    void videoClosedWithReward();
    void videoClosedWithoutReward();
    void interactivityChanged(bool i_Interactable);
    bool isInteractable() const;

    std::int32_t m_MoneyToReceive = 90;
    std::int32_t m_MoneyMultiplier = 2;
    std::vector<float> m_MultiplierAngles; // segment borders in degrees, descending
    std::int32_t m_LastMultiplierPick = 0;
    glm::quat m_LastPickedAngle{1.0f, 0.0f, 0.0f, 0.0f};
    Lumo::Engine::Ref<ExtendedButton_RV> m_ClaimRV;
    Lumo::Engine::Ref<CollectableSender> m_MultipliedCoinSender;       // optional
    Lumo::Engine::Ref<CoinSender> m_MultipliedCoinSenderLegacy;        // optional
    Lumo::Engine::Ref<Lumo::Engine::Transform> m_RewardArrowTransform; // child "Reward Arrow"
    Lumo::Engine::Ref<AnimatorRotator> m_RewardArrowRotator;
    Lumo::Engine::Ref<AnimatorScaler> m_CoinGroupScaler; // pop of "Coin Group Reward"; optional
    Lumo::Engine::Ref<Lumo::Engine::Text> m_AmountText;  // the shown amount; optional
    bool m_ResetEventsWhenDisabled = true;
    bool m_StartSwing = false; // the arrow starts swinging on the first frame after enabling
    std::vector<RewardVideoCallback> m_OnRewardVideoCallback;
    std::vector<Callback> m_OnClaimSuccess;
    std::vector<Callback> m_OnClaimFailed;
    std::vector<Callback> m_OnClaimCompleted;
};

} // namespace OrvaneSDKSlim
