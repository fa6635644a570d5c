// Cost of the frame loop itself: one frame over many components (start, per-frame, late and
// physics-step passes, routine passes, deferred destruction), what the frame profile adds to an
// empty frame, and the cost of resolving a Ref.

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Lumo::Engine;

// A component that does a little work per frame and runs one routine, as most game components do.
class Spinner : public Component
{
public:
    float Angle = 0.0f;

    Routine Pulse()
    {
        for (;;)
        {
            co_await WaitForSeconds(0.25f);
            Angle = 0.0f;
        }
    }

protected:
    void Start() override { StartRoutine(Pulse()); }
    void Update() override
    {
        Angle += 90.0f * Time::DeltaTime();
        GetTransform().SetLocalEulerAngles({0.0f, Angle, 0.0f});
    }
    void FixedUpdate() override { benchmark::DoNotOptimize(GetTransform().Position()); }
};

void BM_FrameWithComponents(benchmark::State& state)
{
    Engine engine;
    Scene& scene = engine.GetScene();
    Transform& root = scene.CreateGameObject("Root").GetTransform();
    for (int64_t i = 0; i < state.range(0); ++i)
        scene.CreateGameObject("Spinner", &root).AddComponent<Spinner>();
    engine.Frame(Engine::DefaultFrameTime);
    for (auto _ : state)
        engine.Frame(Engine::DefaultFrameTime);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithComponents)->Arg(100)->Arg(1000)->Arg(10000);

// An empty scene shows the loop's own overhead, where the profile's clock reads weigh the most.
void BM_EmptyFrameProfiled(benchmark::State& state)
{
    Engine engine;
    engine.SetProfiling(state.range(0) != 0);
    for (auto _ : state)
    {
        engine.Frame(Engine::DefaultFrameTime);
        benchmark::DoNotOptimize(engine.LastFrameProfile());
    }
}
BENCHMARK(BM_EmptyFrameProfiled)->ArgName("profiling")->Arg(0)->Arg(1);

void BM_CreateAndDestroyObjects(benchmark::State& state)
{
    Engine engine;
    Scene& scene = engine.GetScene();
    for (auto _ : state)
    {
        for (int i = 0; i < 100; ++i)
            scene.Destroy(scene.CreateGameObject("Piece").AddComponent<Spinner>().GetGameObject());
        engine.Frame(Engine::DefaultFrameTime);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CreateAndDestroyObjects);

void BM_RefGet(benchmark::State& state)
{
    Engine engine;
    const Ref<GameObject> ref = engine.GetScene().CreateGameObject("Target");
    for (auto _ : state)
        benchmark::DoNotOptimize(ref.Get());
}
BENCHMARK(BM_RefGet);

} // namespace

BENCHMARK_MAIN();
