// What logging an analytics event costs the main thread: one append to the durable outbox (a
// commit to its write-ahead log), alone, while the uploader's worker removes acknowledged batches
// and checkpoints the file, and while the collector hangs. Every call is timed on its own; the
// median, 99th and 99.9th percentiles and the maximum are reported as counters (µs).

#include "bench/support/LatencySamples.h"
#include "engine/prefs/EventOutbox.h"
#include "framework/analytics/EventUploader.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fmt/format.h>
#include <memory>
#include <string>
#include <thread>

namespace OrvaneSDKSlim::Bench
{
namespace
{
using Lumo::Bench::Samples;
using Lumo::Bench::TempFolder;
using Lumo::Engine::EventOutbox;

constexpr int LongRun = 20000;

// The parameters of a level event, as the game sends them.
const std::string k_Parameters =
    R"({"CurrentScore":0,"HighScore":0,"CurrentLevel":12,"HighScoreLevel":12,"CurrentLevelAttempts":3})";

enum class eCollector
{
    None,         // no collector: the worker bounds the outbox and checkpoints it
    Acknowledges, // the worker removes a batch a millisecond after it was read
    Hangs,        // the worker waits on a POST that never ends
};

CollectorPost FakeCollector(eCollector i_Collector)
{
    return [i_Collector](const std::string&, const std::string&, const std::atomic<bool>& i_Stop)
    {
        if (i_Collector == eCollector::Hangs)
        {
            while (!i_Stop)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return 200;
    };
}

// Appends back to back (a burst far denser than any game), or at the game's pace: the events of a
// level moment (eight) together, then a pause (untimed) while the frame goes on.
enum class ePace
{
    BackToBack,
    LevelMoments,
};
constexpr int k_EventsPerMoment = 8;

void AppendEvent(benchmark::State& io_State)
{
    const auto collector = static_cast<eCollector>(io_State.range(0));
    const auto pace = static_cast<ePace>(io_State.range(1));
    const TempFolder folder("lumo-analytics-bench");
    const std::unique_ptr<EventOutbox> outbox = EventOutbox::Open(folder.Path() / EventOutbox::FileName);
    UploaderSettings settings;
    settings.CollectorUrl = collector == eCollector::None ? "" : "http://collector.invalid/events";
    settings.Interval = std::chrono::milliseconds(5);
    settings.KeptWithoutCollector = LongRun;
    const EventUploader uploader(*outbox, settings, FakeCollector(collector));
    Samples samples(LongRun);
    int index = 0;
    for (auto _ : io_State)
    {
        const std::string name = fmt::format("LevelStarted:LevelId:{:02}", ++index % 120);
        samples.Time(io_State,
                     [&] { benchmark::DoNotOptimize(outbox->Append("GameAnalytics", name, k_Parameters)); });
        if (pace == ePace::LevelMoments && index % k_EventsPerMoment == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    samples.Report(io_State);
}
BENCHMARK(AppendEvent)
    ->ArgNames({"collector", "paced"})
    ->ArgsProduct({{static_cast<int>(eCollector::None), static_cast<int>(eCollector::Acknowledges),
                    static_cast<int>(eCollector::Hangs)},
                   {static_cast<int>(ePace::BackToBack), static_cast<int>(ePace::LevelMoments)}})
    ->Iterations(LongRun)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace OrvaneSDKSlim::Bench

BENCHMARK_MAIN();
