// How long the game's frame waits on the preferences store: one set (a commit to the write-ahead
// log, with the rare checkpoint that keeps the log bounded), one get (from memory) and an explicit
// checkpoint at a quiet moment. A frame cares about the worst case, so every call is timed on its
// own and the median, 99th and 99.9th percentiles and the maximum are reported as counters (µs).

#include "bench/support/LatencySamples.h"
#include "engine/prefs/PreferencesStore.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <string>

namespace Lumo::Engine::Bench
{
namespace
{
using Lumo::Bench::Samples;

using Lumo::Bench::TempFolder;

// A store of the size the game keeps: a few dozen keys of each type.
PreferencesStore OpenFilledStore(const TempFolder& i_Folder)
{
    PreferencesStore store = PreferencesStore::OpenInFolder(i_Folder.Path());
    for (int index = 0; index < 40; ++index)
    {
        store.SetInt(fmt::format("Lumo.Game.Data.SkinsPlayerData.Open.Skin{}", index), 1);
        store.SetFloat(fmt::format("Remote.Value{}", index), 0.5f * static_cast<float>(index));
        store.SetString(fmt::format("Lumo.Game.Data.Text{}", index), "a stored text value");
    }
    store.Checkpoint();
    return store;
}

constexpr int LongRun = 100000;

// A changing value each time (the store skips a set that changes nothing), as coins do. The
// argument is the log's bound in KiB: the default, and a larger one for comparison.
void SetInt(benchmark::State& io_State)
{
    const TempFolder folder("lumo-prefs-bench");
    OpenFilledStore(folder);
    PreferencesStore store = PreferencesStore::Open(folder.Path() / PreferencesStore::FileName,
                                                    static_cast<std::uint64_t>(io_State.range(0)) * 1024u);
    Samples samples(LongRun);
    std::int32_t coins = 0;
    for (auto _ : io_State)
        samples.Time(io_State, [&] { benchmark::DoNotOptimize(store.SetInt("CoinCount", ++coins)); });
    samples.Report(io_State);
}
BENCHMARK(SetInt)
    ->Arg(PreferencesStore::WalCheckpointBytes / 1024)
    ->Arg(4096)
    ->Iterations(LongRun)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void GetInt(benchmark::State& io_State)
{
    const TempFolder folder("lumo-prefs-bench");
    PreferencesStore store = OpenFilledStore(folder);
    store.SetInt("CoinCount", 120);
    Samples samples(LongRun);
    for (auto _ : io_State)
        samples.Time(io_State, [&] { benchmark::DoNotOptimize(store.GetInt("CoinCount")); });
    samples.Report(io_State);
}
BENCHMARK(GetInt)->Iterations(LongRun)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The stall a quiet moment absorbs: a level's worth of sets (the argument), then the checkpoint,
// timed alone. 250 sets fill the log to just under its default bound: that checkpoint costs what
// the one forced on a set costs.
void CheckpointAfterSets(benchmark::State& io_State)
{
    const auto setsPerLevel = static_cast<int>(io_State.range(0));
    const TempFolder folder("lumo-prefs-bench");
    PreferencesStore store = OpenFilledStore(folder);
    Samples samples(static_cast<std::size_t>(io_State.max_iterations));
    std::int32_t coins = 0;
    for (auto _ : io_State)
    {
        for (int index = 0; index < setsPerLevel; ++index)
            store.SetInt(index % 2 == 0 ? "CoinCount" : "HighScore", ++coins);
        samples.Time(io_State, [&] { benchmark::DoNotOptimize(store.Checkpoint()); });
    }
    samples.Report(io_State);
}
BENCHMARK(CheckpointAfterSets)
    ->Arg(100)
    ->Arg(250)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Lumo::Engine::Bench

BENCHMARK_MAIN();
