#pragma once
// The game's single entry to advertising. The game manager tells it about every level load, win
// and loss (the interstitial pacing works from these), and asks it whether a rewarded video is
// loaded before offering a continue. Until a mediation service is connected, a rewarded video
// counts as loaded exactly when dummy ads are on in a development build
// (GameConfig.AdsMediation.m_UseDummyAdsOnDevice), or when the development tools asked for dummy
// ads at run time (SetDummyAdsForced, in any build): the development stand-in for a real ad, which
// "plays" at once and reports its reward on the next frame. Buttons follow the availability through
// OnRewardVideoAvailabilityChange, raised from a poll every two seconds of game time and only when
// the availability changed. Nothing here ever throws to its callers.

#include "engine/core/Event.h"
#include "framework/ads/eRewardVideoCallResult.h"
#include "framework/core/Singleton.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Lumo::Engine
{
class Reflector;
}

namespace OrvaneSDKSlim
{

class AdsManager;

class AdsManagerBase : public Singleton<AdsManager>
{
public:
    using RewardCallback = std::function<void()>;

    // Seconds of game time between two availability polls.
    static constexpr float k_RVAvailbilityCounterCheckerTimer = 2.0f;
    // The new availability, raised by the poll only when it changed.
    static inline Lumo::Engine::Event<bool> OnRewardVideoAvailabilityChange;

    int ExecutionOrder() const override;
    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    // A rewarded video can be shown now.
    bool IsRewardVideoLoaded() const;
    // Dummy placeholder ads instead of the mediation service: the stored flag in development builds,
    // or the run-time override.
    bool UseDummyAdsOnDevice() const;
    // The run-time override of the development tools (`--dummy-ads`); process-wide, off by default.
    static void SetDummyAdsForced(bool i_Forced) { s_DummyAdsForced = i_Forced; }
    static bool IsDummyAdsForced() { return s_DummyAdsForced; }

    // Shows a rewarded video for the placement. i_OnSuccess runs when it closes with the reward,
    // i_OnFail when it closes without (either may be empty). A refused request calls neither.
    eRewardVideoCallResult ShowRewardVideo(RewardCallback i_OnSuccess, RewardCallback i_OnFail,
                                           std::string_view i_Placement);
    // The placement of the last request that was shown.
    const std::string& LastRewardVideoPlacement() const { return m_RewardVideoPlacement; }

    // A level has been loaded (before the level-loaded event); the interstitial pacing starts here.
    virtual void LevelLoaded();
    // The level was won (after the analytics report).
    virtual void LevelCompleted();
    // The level was lost with no continue left.
    virtual void LevelFailed();
    // A development shortcut key drove the game loop (the debug entry points).
    void DebugKeyPressed() { m_WasDebugKeyPressed = true; }
    bool WasDebugKeyPressed() const { return m_WasDebugKeyPressed; }

    // Outcome of the last finished level, which the interstitial pacing reads.
    bool IsLastLevelCompleted() const { return m_IsLevelCompleted; }

protected:
    AdsManagerBase() = default;

    void Update() override;

private:
    static inline bool s_DummyAdsForced = false;

    void pollRewardVideoAvailability();
    void finishDummyRewardVideo();

    float m_RVAvailbilityCounterChecker = k_RVAvailbilityCounterCheckerTimer;
    bool m_RVAvailabilityState = false;
    // The dummy video that reports its reward on the frame after it was shown.
    RewardCallback m_RewardVideoOnSuccess;
    std::int64_t m_DummyRewardVideoFrame = -1;
    std::string m_RewardVideoPlacement;

    bool m_IsLevelCompleted = false;
    bool m_WasDebugKeyPressed = false;
};

} // namespace OrvaneSDKSlim
