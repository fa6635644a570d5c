#pragma once
// The desktop build's mediation SDK: an ad network that behaves like a remote one. Loads are
// answered on its own thread (LocalAdWorker) after a latency, with an ad, no fill or an error code
// drawn from a seeded generator (LocalAdNetworkSettings); every notification is raised on that
// thread, so the adapters reach the game only through the MainThreadDispatcher. Interstitials and
// rewarded videos play as full-screen panels (LocalAdPanel) with a countdown and a close button
// (the reward only when watched to the end); a banner is a strip at the bottom (LocalBannerStrip).
// Placed once in the scene (the ads canvas), it installs itself as MaxSdk::Current while it lives.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/ads/local/LocalAdNetworkSettings.h"
#include "framework/ads/local/LocalAdWorker.h"
#include "framework/ads/mediation/MaxSdk.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>

namespace Lumo::Engine
{
class Reflector;
}

namespace OrvaneSDKSlim
{

class LocalAdPanel;
class LocalBannerStrip;

class LocalAdNetwork final : public Lumo::Engine::Component, public MaxSdk
{
public:
    void Reflect(Lumo::Engine::Reflector& io_Reflector);
    int ExecutionOrder() const override;

    void SetSdkKey(std::string_view i_Key) override;
    void InitializeSdk() override;
    bool IsInitialized() const override { return m_IsInitialized.load(); }
    void SetHasUserConsent(bool i_Consent) override { m_HasUserConsent = i_Consent; }
    bool HasUserConsent() const { return m_HasUserConsent; }
    void ShowMediationDebugger() override;

    void LoadInterstitial(const std::string& i_AdUnitId) override;
    bool IsInterstitialReady(const std::string& i_AdUnitId) const override;
    void ShowInterstitial(const std::string& i_AdUnitId, const std::string& i_Placement) override;

    void LoadRewardedAd(const std::string& i_AdUnitId) override;
    bool IsRewardedAdReady(const std::string& i_AdUnitId) const override;
    void ShowRewardedAd(const std::string& i_AdUnitId, const std::string& i_Placement) override;

    void CreateBanner(const std::string& i_AdUnitId, BannerPosition i_Position) override;
    void SetBannerBackgroundColor(const std::string& i_AdUnitId, std::uint32_t i_Rgba) override;
    void SetBannerPlacement(const std::string& i_AdUnitId, const std::string& i_Placement) override;
    void ShowBanner(const std::string& i_AdUnitId) override;
    void HideBanner(const std::string& i_AdUnitId) override;
    void DestroyBanner(const std::string& i_AdUnitId) override;

    const LocalAdNetworkSettings& Settings() const { return m_Settings; }
    // The worker's thread, and the jobs it has not run yet (for tests and tools).
    const LocalAdWorker* Worker() const { return m_Worker.get(); }

    // The full-screen panels the ads play on, and the banner strip.
    Lumo::Engine::Ref<LocalAdPanel> m_InterstitialPanel;
    Lumo::Engine::Ref<LocalAdPanel> m_RewardedPanel;
    Lumo::Engine::Ref<LocalBannerStrip> m_BannerStrip;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class AdKind
    {
        Interstitial,
        Rewarded,
        Banner
    };
    // What a load drew; made on the worker.
    enum class LoadOutcome
    {
        Filled,
        NoFill,
        Error
    };

    void load(AdKind i_Kind, const std::string& i_AdUnitId);
    // Worker thread.
    LoadOutcome drawOutcome();
    void deliverLoad(AdKind i_Kind, const std::string& i_AdUnitId);
    bool takeReady(const std::string& i_AdUnitId);
    void post(double i_Delay, LocalAdWorker::Job i_Job);
    double now() const;
    void updateBannerStrip();

    LocalAdNetworkSettings m_Settings;
    std::mt19937 m_Random; // worker thread only
    std::string m_SdkKey;
    bool m_HasUserConsent = false;
    std::atomic<bool> m_IsInitialized = false;

    mutable std::mutex m_StateLock;
    // Loaded ads waiting to be shown, per ad unit.
    std::map<std::string, std::int32_t> m_Ready;
    std::string m_BannerUnit;
    std::string m_BannerPlacement;
    bool m_BannerCreated = false;
    bool m_BannerFilled = false;
    bool m_BannerVisible = false;
    // Last, so that it stops before anything its jobs touch is gone.
    std::unique_ptr<LocalAdWorker> m_Worker;
};

} // namespace OrvaneSDKSlim
