#pragma once
// The game's single entry to advertising. The game manager tells it about every level load, win
// and loss (the interstitial pacing works from these), and asks it whether a rewarded video is
// loaded before offering a continue. Until a mediation service is connected, a rewarded video
// counts as loaded exactly when dummy ads are on in a development build
// (GameConfig.AdsMediation.m_UseDummyAdsOnDevice), or when the development tools asked for dummy
// ads at run time (SetDummyAdsForced, in any build): the development stand-in for a real ad.
// Nothing here ever throws to its callers.

#include "framework/core/Singleton.h"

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

private:
    static inline bool s_DummyAdsForced = false;

    bool m_IsLevelCompleted = false;
    bool m_WasDebugKeyPressed = false;
};

} // namespace OrvaneSDKSlim
