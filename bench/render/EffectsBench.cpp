// Cost of the particle effects of a busy moment (explosions, impacts and muzzle flashes at once):
// 50 systems holding about 100 particles each, stepped by the frame loop, then written out as
// camera-facing quads for one camera, as the renderer asks every frame.

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectDrawList.h"
#include "engine/render/effects/ParticleSystem.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace
{
using namespace Lumo::Engine;

constexpr int SystemCount = 50;

struct EffectScene
{
    // i_Plain: no start rotation and no curves over life, to show what those cost.
    EffectScene(ParticleSpace i_Space, bool i_Plain = false)
    {
        Random::InitState(7);
        Scene& scene = engine.GetScene();
        GameObject& eye = scene.CreateGameObject("Main Camera");
        eye.GetTransform().SetPosition({0.0f, 5.0f, -20.0f});
        camera = &eye.AddComponent<Camera>();
        for (int i = 0; i < SystemCount; ++i)
        {
            ParticleSystem& system = scene.CreateGameObject("Effect").AddComponent<ParticleSystem>();
            system.GetTransform().SetPosition(
                {static_cast<float>(i % 10) * 2.0f, 0.0f, static_cast<float>(i / 10) * 2.0f});
            ParticleMainSettings& main = system.Main();
            main.StartLifetime = {0.8f, 1.2f}; // about 100 alive at 100 a second
            main.StartSpeed = {1.0f, 3.0f};
            main.StartSize = {0.1f, 0.3f};
            main.StartRotation = {0.0f, 360.0f};
            main.StartColor = ColorRange::Between({1.0f, 0.9f, 0.4f, 1.0f}, {1.0f, 0.4f, 0.1f, 1.0f});
            main.GravityModifier = 0.5f;
            main.SimulationSpace = i_Space;
            system.Emission().RateOverTime = 100.0f;
            system.Shape().Type = ParticleShapeType::Sphere;
            system.Shape().Radius = 0.3f;
            if (i_Plain)
                main.StartRotation = FloatRange::Constant(0.0f);
            else
            {
                system.SizeOverLifetime() = FloatCurve::Linear(1.0f, 0.0f);
                system.ColorOverLifetime() = ColorGradient::AlphaFade(1.0f, 0.0f);
            }
            systems.push_back(&system);
        }
        engine.RunFrames(120); // two seconds: every system at its steady count
    }

    int Particles() const
    {
        int count = 0;
        for (const ParticleSystem* system : systems)
            count += system->ParticleCount();
        return count;
    }

    Engine engine;
    Camera* camera = nullptr;
    std::vector<ParticleSystem*> systems;
    EffectDrawList list;
};

void BM_StepFiftySystems(benchmark::State& state)
{
    EffectScene scene(ParticleSpace::World);
    for (auto _ : state)
        scene.engine.Frame(Engine::DefaultFrameTime);
    state.counters["particles"] = scene.Particles();
}
BENCHMARK(BM_StepFiftySystems)->Unit(benchmark::kMicrosecond);

void BM_StepAndAppendFiftySystems(benchmark::State& state)
{
    EffectScene scene(state.range(0) == 0 ? ParticleSpace::World : ParticleSpace::Local, state.range(1) != 0);
    for (auto _ : state)
    {
        scene.engine.Frame(Engine::DefaultFrameTime);
        scene.list.Clear();
        for (const ParticleSystem* system : scene.systems)
            system->AppendEffects(*scene.camera, scene.list);
        benchmark::DoNotOptimize(scene.list.Vertices().data());
    }
    state.counters["particles"] = scene.Particles();
    state.counters["vertices"] = static_cast<double>(scene.list.Vertices().size());
}
BENCHMARK(BM_StepAndAppendFiftySystems)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"local", "plain"})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
