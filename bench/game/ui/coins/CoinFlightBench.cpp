// Cost of a shower of coin icons flying to the HUD counter: 50 icons in flight, one frame each
// (tweens and the interface's draw list), and 50 icons that land within the measured frames, each
// landing writing the wallet to the preferences store and announcing it to the counter's text.

#include "app/cli/TemporaryFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/tween/TweenPhase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "framework/core/Application.h"
#include "game/ui/coins/CoinCountText.h"
#include "game/ui/coins/CoinEarnIcon.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using namespace Lumo;
using Game::UI::CoinEarnIcon;

constexpr int k_Icons = 50;

// A portrait HUD with the coin counter at the top right and a pool of icons under its spawner,
// in a running application session over a store in a fresh folder.
class CoinShower
{
public:
    CoinShower()
        : m_Folder(createFolder()), m_Store(Engine::PreferencesStore::OpenInFolder(m_Folder->Path())),
          m_Engine(std::make_unique<Engine::Engine>()),
          m_Session(std::make_unique<OrvaneSDKSlim::Application::Session>(m_Engine->GetScene(), &m_Store,
                                                                          m_Folder->Path())),
          m_Canvases(m_Engine->GetScene(), [] { return glm::vec2(1080, 2340); })
    {
        Engine::InstallTweenPhase(*m_Engine);
        Engine::Scene& scene = m_Engine->GetScene();
        Engine::RectTransform& canvas = Engine::CreateUiObject(scene, "Canvas");
        canvas.GetGameObject().AddComponent<Engine::Canvas>();
        canvas.GetGameObject().AddComponent<Engine::CanvasScaler>().SetMatchWidthOrHeight(0.5f);
        Engine::RectTransform& counter = Engine::CreateUiObject(scene, "Counter", &canvas.GetTransform());
        counter.SetAnchoredPosition({375, 900});
        counter.SetSizeDelta({260, 100});
        Engine::RectTransform& text = Engine::CreateUiObject(scene, "Coin Text", &counter.GetTransform());
        text.GetGameObject().AddComponent<Engine::Text>().SetText("0");
        text.GetGameObject().AddComponent<Game::UI::CoinCountText>();
        Engine::RectTransform& spawner = Engine::CreateUiObject(scene, "Spawner", &counter.GetTransform());
        for (int i = 0; i < k_Icons; ++i)
        {
            Engine::RectTransform& icon = Engine::CreateUiObject(scene, "Icon", &spawner.GetTransform());
            icon.SetSizeDelta({80, 80});
            icon.GetGameObject().AddComponent<Engine::Image>();
            m_Icons.push_back(&icon.GetGameObject().AddComponent<CoinEarnIcon>());
        }
        m_Engine->Frame(Engine::Engine::DefaultFrameTime);
    }
    CoinShower(const CoinShower&) = delete;
    CoinShower& operator=(const CoinShower&) = delete;
    ~CoinShower()
    {
        m_Icons.clear();
        m_Session.reset();
        m_Engine.reset();
    }

    // Every icon starts from its own point of the lower screen, as gems of a coin box and a row do.
    void Launch(float i_Seconds)
    {
        for (int i = 0; i < k_Icons; ++i)
        {
            CoinEarnIcon& icon = *m_Icons[static_cast<std::size_t>(i)];
            icon.GetGameObject().SetActive(true);
            const float angle = static_cast<float>(i) * 0.7f;
            icon.GetTransform().SetLocalPosition(
                {-700.0f + 200.0f * std::cos(angle), -1500.0f + 300.0f * std::sin(angle), 0.0f});
            icon.Init(1, i_Seconds);
        }
    }

    void Frame()
    {
        m_Engine->Frame(Engine::Engine::DefaultFrameTime);
        benchmark::DoNotOptimize(m_Canvases.BuildDrawList().Quads().size());
    }

    int Flying() const
    {
        int flying = 0;
        for (const CoinEarnIcon* const icon : m_Icons)
            flying += icon->IsFlying() ? 1 : 0;
        return flying;
    }

private:
    static std::optional<App::Sim::TemporaryFolder> createFolder()
    {
        std::string problem;
        std::optional<App::Sim::TemporaryFolder> folder =
            App::Sim::TemporaryFolder::Create("lumo-coin-bench", problem);
        if (!folder)
            throw std::runtime_error(problem);
        return folder;
    }

    std::optional<App::Sim::TemporaryFolder> m_Folder;
    Engine::PreferencesStore m_Store;
    std::unique_ptr<Engine::Engine> m_Engine;
    std::unique_ptr<OrvaneSDKSlim::Application::Session> m_Session;
    Engine::CanvasSystem m_Canvases;
    std::vector<CoinEarnIcon*> m_Icons;
};

// 50 icons on their way (a flight far longer than the measurement, so none lands).
void BM_FiftyIconsInFlight(benchmark::State& state)
{
    CoinShower shower;
    shower.Launch(1.0e6f);
    shower.Frame();
    for (auto _ : state)
        shower.Frame();
    if (shower.Flying() != k_Icons)
        state.SkipWithError("an icon stopped flying");
    state.SetItemsProcessed(state.iterations() * k_Icons);
}
BENCHMARK(BM_FiftyIconsInFlight)->Unit(benchmark::kMicrosecond);

// Per frame of a 0.5 s flight of 50 icons that all land in its last frame: 30 frames of flight
// and the landing frame with 50 store writes, averaged.
void BM_FiftyIconsLanding(benchmark::State& state)
{
    CoinShower shower;
    constexpr int k_Frames = 31;
    for (auto _ : state)
    {
        shower.Launch(0.5f);
        for (int frame = 0; frame < k_Frames; ++frame)
            shower.Frame();
        if (shower.Flying() != 0)
        {
            state.SkipWithError("an icon did not land");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * k_Frames);
}
BENCHMARK(BM_FiftyIconsLanding)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
