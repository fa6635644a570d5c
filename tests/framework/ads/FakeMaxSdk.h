/*
 * Takes the place of the process-wide MaxSdk from construction to destruction, so code that asks
 * for the current SDK reaches the test's object. Requests are appended to Calls as text, and
 * CountOf turns that list into a number a test can compare before and after a step. The readiness
 * flags are plain inputs that loading or showing an ad does not change. A request never leads to a
 * notification by itself, so a test has to invoke the loaded, hidden or failed event to move an
 * adapter on.
 */
#pragma once
// A mediation SDK for the adapter tests: it records what the adapters ask of it, answers readiness
// as the test sets it, and raises its notifications only when the test says so.

#include "framework/ads/mediation/MaxSdk.h"

#include <string>
#include <vector>

namespace OrvaneSDKSlim::Tests
{

class FakeMaxSdk final : public MaxSdk
{
public:
    FakeMaxSdk() { SetCurrent(this); }
    // Gives up the registration only while it is still this object's, so an SDK that registered
    // later stays current.
    ~FakeMaxSdk() override
    {
        if (Current() == this)
            SetCurrent(nullptr);
    }
    // The registration holds this object's address; a copy would carry the recorded calls without
    // being the current SDK.
    FakeMaxSdk(const FakeMaxSdk&) = delete;
    FakeMaxSdk& operator=(const FakeMaxSdk&) = delete;

    void SetSdkKey(std::string_view i_Key) override { Calls.push_back("SetSdkKey " + std::string(i_Key)); }
    void InitializeSdk() override { Calls.emplace_back("InitializeSdk"); }
    bool IsInitialized() const override { return true; }
    void SetHasUserConsent(bool i_Consent) override { Consent = i_Consent; }
    void ShowMediationDebugger() override { Calls.emplace_back("ShowMediationDebugger"); }
    void LoadInterstitial(const std::string&) override { Calls.emplace_back("LoadInterstitial"); }
    bool IsInterstitialReady(const std::string&) const override { return InterstitialReady; }
    void ShowInterstitial(const std::string&, const std::string& i_Placement) override
    {
        Calls.push_back("ShowInterstitial " + i_Placement);
    }
    void LoadRewardedAd(const std::string&) override { Calls.emplace_back("LoadRewardedAd"); }
    bool IsRewardedAdReady(const std::string&) const override { return RewardedReady; }
    void ShowRewardedAd(const std::string&, const std::string& i_Placement) override
    {
        Calls.push_back("ShowRewardedAd " + i_Placement);
    }
    void CreateBanner(const std::string&, BannerPosition) override { Calls.emplace_back("CreateBanner"); }
    void SetBannerBackgroundColor(const std::string&, std::uint32_t) override {}
    void SetBannerPlacement(const std::string&, const std::string& i_Placement) override
    {
        Calls.push_back("SetBannerPlacement " + i_Placement);
    }
    void ShowBanner(const std::string&) override { Calls.emplace_back("ShowBanner"); }
    void HideBanner(const std::string&) override { Calls.emplace_back("HideBanner"); }
    void DestroyBanner(const std::string&) override { Calls.emplace_back("DestroyBanner"); }

    // Compares whole entries, placement included: after a show with RV_Revive, "ShowRewardedAd
    // RV_Revive" counts 1 and "ShowRewardedAd" counts 0.
    std::size_t CountOf(const std::string& i_Call) const
    {
        std::size_t count = 0;
        for (const std::string& call : Calls)
            count += call == i_Call ? 1 : 0;
        return count;
    }

    std::vector<std::string> Calls;
    bool InterstitialReady = false;
    bool RewardedReady = false;
    bool Consent = false;
};

} // namespace OrvaneSDKSlim::Tests
