// Cost of one physics step of a level in full action: 20 ragdolls (11 capsules and 10 joints
// each) thrown down among 200 falling loose boxes over 50 trigger volumes. The same scene runs
// through the engine's physics layer (components, transform sync both ways, trigger notices to
// receivers) and through plain Bullet, bare and with the read-back a game needs, so the layer's
// own cost shows as the difference. Each scene is measured over 250 steps (5 s) and then built
// again: from its start (everything falling and piling up) or after 500 untimed steps (the pile
// settled, most bodies asleep).
//
// The ragdolls make the two worlds drift apart in the last bits within a few dozen steps (the
// joint frames are computed along different paths), and a pile is chaotic, so after a while the
// two piles differ and so does Bullet's work. The "boxes" variant (420 boxes, no joints) steps
// bit for bit alike in both, which makes it the exact measure of the layer's own cost.

#include "BenchLayout.h"
#include "LumoPhysicsScene.h"
#include "PlainBulletScene.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace
{
using namespace Lumo;
using namespace Lumo::Bench;

constexpr float k_Step = 0.02f;
constexpr int k_MeasuredSteps = 250;

const BenchLayout& Layout(bool i_Ragdolls = true)
{
    static const BenchLayout s_Ragdolls = MakeBenchLayout(20, 200, 50);
    static const BenchLayout s_Boxes = MakeBenchLayout(0, 420, 50);
    return i_Ragdolls ? s_Ragdolls : s_Boxes;
}

// state.range(1): 1 for the ragdoll scene, 0 for the boxes alone.
const BenchLayout& LayoutOf(const benchmark::State& state)
{
    return Layout(state.range(1) != 0);
}

void SceneArguments(benchmark::internal::Benchmark* io_Benchmark)
{
    io_Benchmark->ArgNames({"skipped", "ragdolls"});
    for (const std::int64_t ragdolls : {1, 0})
        for (const std::int64_t skipped : {0, 500})
            io_Benchmark->Args({skipped, ragdolls});
    io_Benchmark->Unit(benchmark::kMicrosecond);
}

// Times i_Step on scenes from i_Make, each after state.range(0) untimed steps, for
// k_MeasuredSteps steps. i_Step answers a count (notices, overlaps), reported per timed step
// under i_Counter.
template <typename MakeScene, typename StepScene>
void MeasureSteps(benchmark::State& state, const char* i_Counter, MakeScene&& i_Make, StepScene&& i_Step)
{
    const auto fresh = [&]
    {
        auto scene = i_Make();
        for (std::int64_t i = 0; i < state.range(0); ++i)
            i_Step(*scene);
        return scene;
    };
    auto scene = fresh();
    int steps = 0;
    std::int64_t counted = 0;
    for (auto _ : state)
    {
        if (steps == k_MeasuredSteps)
        {
            state.PauseTiming();
            scene.reset();
            scene = fresh();
            steps = 0;
            state.ResumeTiming();
        }
        counted += i_Step(*scene);
        ++steps;
    }
    if (i_Counter != nullptr)
        state.counters[i_Counter] =
            benchmark::Counter(static_cast<double>(counted), benchmark::Counter::kAvgIterations);
}

void BM_LumoPhysicsStep(benchmark::State& state)
{
    Engine::Engine engine;
    Engine::PhysicsWorld world(engine);
    MeasureSteps(
        state, "trigger_notices",
        [&] { return std::make_unique<LumoPhysicsScene>(engine.GetScene(), LayoutOf(state)); },
        [&](LumoPhysicsScene& io_Scene)
        {
            world.Step(k_Step);
            return io_Scene.TakeNotices();
        });
}
BENCHMARK(BM_LumoPhysicsStep)->Apply(SceneArguments);

void BM_PlainBulletStep(benchmark::State& state)
{
    MeasureSteps(
        state, nullptr, [&] { return std::make_unique<PlainBulletScene>(LayoutOf(state)); },
        [](PlainBulletScene& io_Scene)
        {
            io_Scene.Step(k_Step);
            return 0;
        });
}
BENCHMARK(BM_PlainBulletStep)->Apply(SceneArguments);

void BM_PlainBulletStepWithReadBack(benchmark::State& state)
{
    MeasureSteps(
        state, "trigger_overlaps", [&] { return std::make_unique<PlainBulletScene>(LayoutOf(state)); },
        [](PlainBulletScene& io_Scene)
        {
            io_Scene.Step(k_Step);
            return io_Scene.ReadBack();
        });
}
BENCHMARK(BM_PlainBulletStepWithReadBack)->Apply(SceneArguments);

// Both at once, a step of each in turn, so that a busy machine slows both alike: the counters
// give the mean step of each and the layer's cost over plain Bullet with its read-back. The two
// scenes evict each other from the caches, which makes every step slower than alone.
void BM_LayerOverheadInterleaved(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Engine::Engine engine;
    Engine::PhysicsWorld world(engine);
    auto lumo = std::make_unique<LumoPhysicsScene>(engine.GetScene(), Layout());
    auto plain = std::make_unique<PlainBulletScene>(Layout());
    int steps = 0;
    Clock::duration lumoTime{};
    Clock::duration plainTime{};
    for (auto _ : state)
    {
        if (steps == k_MeasuredSteps)
        {
            lumo.reset();
            lumo = std::make_unique<LumoPhysicsScene>(engine.GetScene(), Layout());
            plain = std::make_unique<PlainBulletScene>(Layout());
            steps = 0;
        }
        const Clock::time_point start = Clock::now();
        world.Step(k_Step);
        lumo->TakeNotices();
        const Clock::time_point middle = Clock::now();
        plain->Step(k_Step);
        benchmark::DoNotOptimize(plain->ReadBack());
        const Clock::time_point end = Clock::now();
        lumoTime += middle - start;
        plainTime += end - middle;
        ++steps;
    }
    const double iterations = static_cast<double>(state.iterations());
    const double lumoMicroseconds = std::chrono::duration<double, std::micro>(lumoTime).count() / iterations;
    const double plainMicroseconds =
        std::chrono::duration<double, std::micro>(plainTime).count() / iterations;
    state.counters["lumo_us"] = lumoMicroseconds;
    state.counters["plain_us"] = plainMicroseconds;
    state.counters["overhead_pct"] = (lumoMicroseconds / plainMicroseconds - 1.0) * 100.0;
}
BENCHMARK(BM_LayerOverheadInterleaved)->Unit(benchmark::kMicrosecond);

// One ray across the settled scene, against all layers, through the layer and through Bullet.
void BM_LumoRaycast(benchmark::State& state)
{
    Engine::Engine engine;
    Engine::PhysicsWorld world(engine);
    const LumoPhysicsScene scene(engine.GetScene(), Layout());
    for (int i = 0; i < 100; ++i)
        world.Step(k_Step);
    for (auto _ : state)
        benchmark::DoNotOptimize(world.Raycast({-9.0f, 0.3f, -2.0f}, {1.0f, 0.0f, 0.05f}, 30.0f));
}
BENCHMARK(BM_LumoRaycast);

void BM_PlainBulletRaycast(benchmark::State& state)
{
    PlainBulletScene scene(Layout());
    for (int i = 0; i < 100; ++i)
        scene.Step(k_Step);
    const btVector3 from(-9.0f, 0.3f, -2.0f);
    const btVector3 to = from + btVector3(1.0f, 0.0f, 0.05f).normalized() * 30.0f;
    for (auto _ : state)
    {
        btCollisionWorld::ClosestRayResultCallback result(from, to);
        scene.World().rayTest(from, to, result);
        benchmark::DoNotOptimize(result.m_hitPointWorld);
    }
}
BENCHMARK(BM_PlainBulletRaycast);

} // namespace

BENCHMARK_MAIN();
