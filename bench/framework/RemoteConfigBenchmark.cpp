// What the main thread pays when a remote configuration document arrives. The document is fetched
// from a loopback server and checked on worker threads; the main thread only polls, once per frame
// (FirebaseRemoteConfigBase::DispatchFetch, as RemoteSettingsManager::Update does). Every poll is
// timed on its own; per fetch the counters report the poll that stored the values and reported the
// update ("arrival") and the most expensive poll of the fetch ("worst"), as median, 99th percentile
// and maximum in µs. The argument is how many of the document's values differ from the stored ones
// (each of those is one write to the preferences store); with checkpoint 1 the store's log is
// emptied before each fetch, as the game does at quiet moments (the first write after that costs
// the store more).

#include "engine/core/Engine.h"
#include "engine/prefs/PreferencesStore.h"
#include "framework/analytics/FirebaseRemoteConfig.h"
#include "framework/core/Application.h"
#include "tests/LoopbackHttpServer.h"
#include "tests/TemporaryFolder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fmt/format.h>
#include <string>
#include <thread>
#include <vector>

namespace OrvaneSDKSlim::Bench
{
namespace
{

using Clock = std::chrono::steady_clock;

// A document that sets every value; the first i_Changed of them to the variant's own value, the
// rest to what the other variant sets too, so that only i_Changed writes happen per fetch.
std::string Document(int i_Variant, int i_Changed)
{
    const auto pick = [&](int i_Index, int i_A, int i_B)
    { return i_Index < i_Changed && i_Variant == 1 ? i_B : i_A; };
    const auto flag = [&](int i_Index) { return pick(i_Index, 0, 1) == 1 ? "true" : "false"; };
    return fmt::format(
        R"({{"ConfigVersion": "{}", "MaxContinueAmount": {}, "ABTestVersion": "{}", "IsAdsEnabled": {},
            "IsBannerEnabled": {}, "IsInterstitialEnabled": {}, "InterstitalSessionStartEnabled": {},
            "InterstitialLevelCompleteCounter": {}, "InterstitialLevelFailedCounter": {},
            "InterstitialMinLevel": {}, "IsRewardVideosEnabled": {}, "RewardVideoCoolDown": {},
            "InterstitialCoolDown": {}, "IsTestSuiteEnabled": {}, "IsRateUsEnabled": {}}})",
        pick(0, 1, 2), pick(1, 1, 2), pick(2, 1, 2), flag(3), flag(4), flag(5), flag(6), pick(7, 2, 3),
        pick(8, 0, 1), pick(9, 2, 4), flag(10), pick(11, 0, 15), pick(12, 0, 30), flag(13), flag(14));
}

double Percentile(std::vector<double> i_Samples, double i_Fraction)
{
    std::sort(i_Samples.begin(), i_Samples.end());
    const auto index = static_cast<std::size_t>(i_Fraction * static_cast<double>(i_Samples.size() - 1));
    return i_Samples[index];
}

void BM_RemoteDocumentArrival(benchmark::State& io_State)
{
    const int changed = static_cast<int>(io_State.range(0));
    const bool checkpoint = io_State.range(1) != 0;
    Lumo::Testing::LoopbackHttpServer server;
    server.Serve("/a.json", Document(0, changed), "application/json");
    server.Serve("/b.json", Document(1, changed), "application/json");
    Lumo::Testing::TemporaryFolder folder("lumo-remote-bench");
    Lumo::Engine::PreferencesStore store = Lumo::Engine::PreferencesStore::OpenInFolder(folder.Path());
    Lumo::Engine::Engine engine;
    Application::Session session(engine.GetScene(), &store, folder.Path());
    FirebaseRemoteConfig config;
    config.StartUp();

    // One fetch: answers (worst poll, arrival poll, all polls) in µs.
    struct Polls
    {
        double Worst = 0.0;
        double Arrival = 0.0;
        double Total = 0.0;
    };
    const auto fetch = [&](const char* i_Path, benchmark::State* io_Report)
    {
        bool updated = false;
        config.FetchSource = server.Url(i_Path);
        config.Fetch([&updated](bool i_Updated) { updated = i_Updated; });
        Polls polls;
        while (config.IsFetchPending())
        {
            const auto start = Clock::now();
            config.DispatchFetch();
            const std::chrono::duration<double, std::micro> elapsed = Clock::now() - start;
            polls.Worst = std::max(polls.Worst, elapsed.count());
            polls.Total += elapsed.count();
            if (!config.IsFetchPending())
                polls.Arrival = elapsed.count();
            else
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (!updated && io_Report != nullptr)
            io_Report->SkipWithError(config.LastFetchProblem().c_str());
        return polls;
    };
    // The first fetch stores every value; the measured ones change only the values asked for.
    fetch("/a.json", nullptr);

    std::vector<double> arrival;
    std::vector<double> worst;
    bool second = true;
    for (auto _ : io_State)
    {
        const Polls polls = fetch(second ? "/b.json" : "/a.json", &io_State);
        second = !second;
        arrival.push_back(polls.Arrival);
        worst.push_back(polls.Worst);
        io_State.SetIterationTime(polls.Total / 1e6);
        if (checkpoint)
            store.Checkpoint();
    }
    if (arrival.empty())
        return;
    io_State.counters["arrival_p50_us"] = Percentile(arrival, 0.5);
    io_State.counters["arrival_p99_us"] = Percentile(arrival, 0.99);
    io_State.counters["arrival_max_us"] = Percentile(arrival, 1.0);
    io_State.counters["worst_p50_us"] = Percentile(worst, 0.5);
    io_State.counters["worst_p99_us"] = Percentile(worst, 0.99);
    io_State.counters["worst_max_us"] = Percentile(worst, 1.0);
}
BENCHMARK(BM_RemoteDocumentArrival)
    ->ArgNames({"changed", "checkpoint"})
    ->ArgsProduct({{0, 4, 15}, {0, 1}})
    ->Iterations(300)
    ->UseManualTime();

} // namespace
} // namespace OrvaneSDKSlim::Bench
BENCHMARK_MAIN();
