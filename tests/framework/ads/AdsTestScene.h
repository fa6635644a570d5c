#pragma once
// The ads facade in a running scene as the game sets it up: a storage manager, the root
// configuration, the facade with the MAX adapter family below it, and a FakeMaxSdk behind them.
// Remote values are set through Remote() before Boot(), or at any time (every read goes to the
// store). StartMediation() runs the facade's start and the SDK's initialised notification.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/mediation/MAXMediation.h"
#include "framework/analytics/FirebaseRemoteConfig.h"
#include "framework/core/StorageManager.h"
#include "tests/framework/ads/FakeMaxSdk.h"
#include "tests/framework/core/FrameworkTestScene.h"

#include <memory>

namespace OrvaneSDKSlim::Tests
{

class AdsTestScene
{
public:
    // With i_FakeSdk false the scene's own SDK (a LocalAdNetwork the test places) serves the adapters.
    explicit AdsTestScene(bool i_FakeSdk = true)
    {
        m_Config.AdsMediation = AdsMediation{};
        if (i_FakeSdk)
            m_Sdk = std::make_unique<FakeMaxSdk>();
    }

    // Places the facade and its adapters; the facade's start-up runs now.
    void Boot()
    {
        Storage().SetCurrentLevel(1);
        Lumo::Engine::GameObject& object = Scene().CreateGameObject("AdsManager");
        Lumo::Engine::GameObject& adapters = Scene().CreateGameObject("MAXMediation");
        adapters.GetTransform().SetParent(&object.GetTransform());
        m_Mediation = &adapters.AddComponent<MAXMediation>();
        adapters.AddComponent<MAXBanner>();
        adapters.AddComponent<MAXInterstitial>();
        adapters.AddComponent<MAXRewardVideo>();
        m_Ads = &object.AddComponent<AdsManager>();
    }
    // The remote-configuration time-out, then the SDK's initialised notification on the next frame.
    void StartMediation()
    {
        RunFrames(1);
        if (m_Sdk != nullptr)
            m_Sdk->Notifications().OnSdkInitializedEvent.Invoke(MaxSdkConfiguration{});
        RunFrames(1);
    }
    void BootAndStart()
    {
        Boot();
        StartMediation();
    }

    void RunFrames(std::int64_t i_Count) { m_Scene.RunFrames(i_Count); }
    void RunSeconds(double i_Seconds) { RunFrames(static_cast<std::int64_t>(i_Seconds * 60.0 + 0.5)); }
    Lumo::Engine::Scene& Scene() { return m_Scene.Scene(); }
    FirebaseRemoteConfig& Remote() { return m_Remote; }
    TestGameConfig& Config() { return m_Config; }
    AdsManager& Ads() { return *m_Ads; }
    MAXMediation& Mediation() { return *m_Mediation; }
    StorageManager& Storage() { return *StorageManager::Instance(); }

    FakeMaxSdk& Sdk() const { return *m_Sdk; }

private:
    // First, so that it outlives the adapters.
    std::unique_ptr<FakeMaxSdk> m_Sdk;
    FrameworkTestScene m_Scene;
    TestGameConfig& m_Config = FrameworkTestScene::UseTestConfig();
    FirebaseRemoteConfig m_Remote;
    AdsManager* m_Ads = nullptr;
    MAXMediation* m_Mediation = nullptr;
};

} // namespace OrvaneSDKSlim::Tests
