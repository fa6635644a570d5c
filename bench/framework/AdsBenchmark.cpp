// What the main thread pays in the frame in which an ad load completes. The local ad network
// answers the load on its worker thread; in the frame the answer is due, the network's per-frame
// step wakes the worker and waits for its notification, the dispatcher runs the adapter's handler
// and the facade polls. Each benchmark times whole frames of a scene holding only the ads (the
// facade, the MAX adapters, the dispatcher, the network and the storage manager): "LoadCompletes"
// frames in which a rewarded-video load is answered, "Idle" frames with nothing to deliver.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/ads/AdsActivity.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/local/LocalAdNetwork.h"
#include "framework/ads/mediation/MAXMediation.h"
#include "framework/core/StorageManager.h"
#include "tests/framework/core/FrameworkTestScene.h"

#include <benchmark/benchmark.h>

namespace OrvaneSDKSlim::Bench
{
namespace
{

// The ads of the game in a scene of their own, started and with a rewarded video loaded.
class AdsScene
{
public:
    AdsScene()
    {
        Lumo::Engine::Log::SetEnabled(false);
        Tests::FrameworkTestScene::UseTestConfig();
        LocalAdNetworkSettings settings;
        // Less than a frame: a load requested between two frames is answered in the next one.
        settings.LatencySeconds = 0.01f;
        settings.InitSeconds = 0.0f;
        SetLocalAdNetworkOverride(settings);
        StorageManager::Instance();
        m_Scene.Scene().CreateGameObject("Network").AddComponent<LocalAdNetwork>();
        Lumo::Engine::GameObject& ads = m_Scene.Scene().CreateGameObject("AdsManager");
        Lumo::Engine::GameObject& adapters = m_Scene.Scene().CreateGameObject("MAXMediation");
        adapters.GetTransform().SetParent(&ads.GetTransform());
        adapters.AddComponent<MAXMediation>();
        adapters.AddComponent<MAXBanner>();
        adapters.AddComponent<MAXInterstitial>();
        m_RewardVideo = &adapters.AddComponent<MAXRewardVideo>();
        ads.AddComponent<AdsManager>();
        m_Scene.RunFrames(10);
    }
    ~AdsScene() { SetLocalAdNetworkOverride(std::nullopt); }

    void RequestLoad() { m_RewardVideo->LoadRewardVideo(); }
    void RunFrame() { m_Scene.RunFrames(1); }

private:
    Tests::FrameworkTestScene m_Scene;
    MAXRewardVideo* m_RewardVideo = nullptr;
};

void BM_AdsFrame_LoadCompletes(benchmark::State& io_State)
{
    AdsScene scene;
    std::int64_t loaded = 0;
    AdsActivityLog::Listeners.Add(&loaded, [&](const AdsActivity& i_Activity)
                                  { loaded += i_Activity.Action == "loaded" ? 1 : 0; });
    for (auto _ : io_State)
    {
        io_State.PauseTiming();
        scene.RequestLoad();
        io_State.ResumeTiming();
        scene.RunFrame();
    }
    AdsActivityLog::Listeners.RemoveAll(&loaded);
    // Every timed frame delivered its load.
    io_State.counters["loads_per_frame"] =
        static_cast<double>(loaded) / static_cast<double>(io_State.iterations());
}
BENCHMARK(BM_AdsFrame_LoadCompletes)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_AdsFrame_Idle(benchmark::State& io_State)
{
    AdsScene scene;
    for (auto _ : io_State)
        scene.RunFrame();
}
BENCHMARK(BM_AdsFrame_Idle)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
} // namespace OrvaneSDKSlim::Bench

BENCHMARK_MAIN();
