// Cost of stepping many float tweens per frame: ours (pooled records, endless restart loops,
// optionally tied to a live scene object) against tweeny doing the same work (the same out-quad
// curve and durations, restarted when it reaches its end, its value stored each frame).

#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>
#include <cstdint> // before tweeny, whose headers use the fixed-width types without including it
#include <memory>
#include <tweeny/tweeny.h>
#include <vector>

namespace
{
using namespace Lumo::Engine;

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr std::uint32_t FrameMilliseconds = 16;

// Durations spread over 0.5 .. 2.5 s so that tweens are at different points of their curves.
std::uint32_t DurationMilliseconds(int i_Index)
{
    return 500u + static_cast<std::uint32_t>(i_Index % 200) * 10u;
}
float DurationSeconds(int i_Index)
{
    return static_cast<float>(DurationMilliseconds(i_Index)) / 1000.0f;
}

class Holder final : public Object
{
};

void BM_OursUpdate(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const bool withTargets = state.range(1) != 0;
    TweenManager manager;
    std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
    std::vector<std::unique_ptr<Holder>> holders;
    for (int i = 0; i < count; ++i)
    {
        float* value = &values[static_cast<std::size_t>(i)];
        Tween tween = manager.To([value] { return *value; }, [value](float i_Value) { *value = i_Value; },
                                 1.0f, DurationSeconds(i));
        tween.SetEase(Ease::OutQuad).SetLoops(-1, LoopMode::Restart);
        if (withTargets)
            tween.SetTarget(*holders.emplace_back(std::make_unique<Holder>()));
    }
    for (auto _ : state)
    {
        manager.Update(FrameSeconds, FrameSeconds);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_OursUpdate)
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->ArgNames({"tweens", "targets"})
    ->Unit(benchmark::kMicrosecond);

void BM_TweenyStep(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        tweens.push_back(
            tweeny::from(0.0f).to(1.0f).during(DurationMilliseconds(i)).via(tweeny::easing::quadraticOut));
    for (auto _ : state)
    {
        for (std::size_t i = 0; i < tweens.size(); ++i)
        {
            tweeny::tween<float>& tween = tweens[i];
            values[i] = tween.step(FrameMilliseconds);
            if (tween.progress() >= 1.0f)
                tween.seek(0);
        }
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenyStep)->Arg(1000)->Arg(10000)->ArgName("tweens")->Unit(benchmark::kMicrosecond);

// Creating and killing a frame's worth of short-lived tweens: the pool is reused, not reallocated.
void BM_OursCreateAndKill(benchmark::State& state)
{
    TweenManager manager;
    std::vector<float> values(10000, 0.0f);
    for (auto _ : state)
    {
        for (float& value : values)
            manager.To([&value] { return value; }, [&value](float i_Value) { value = i_Value; }, 1.0f, 1.0f);
        manager.Update(FrameSeconds, FrameSeconds);
        manager.KillAll();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_OursCreateAndKill)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
