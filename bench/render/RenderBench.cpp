// Frame time of the OpenGL renderer on a busy portrait street (a few hundred boxes and characters,
// sun and shadows, fog, glass, sparks and an interface) at 540x960 in an offscreen window.
// `bench_render_gl --shot=street.png` writes the picture instead of measuring. cpu_ms counts every
// thread (the software rasteriser's too); BM_RenderPasses splits a frame into its passes.

#include "bench/render/StreetScene.h"
#include "engine/core/Log.h"
#include "engine/platform/desktop/GlWindow.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/PngFile.h"
#include "engine/render/gl/SceneRenderer.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace
{
using namespace Lumo::Engine;

constexpr glm::ivec2 ScreenSize{540, 960};

// CPU time of every thread of the process, the driver's rasteriser threads included: on a shared
// machine it moves much less with the load than wall time does.
double ProcessCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

std::unique_ptr<GlWindow> OpenWindow(std::string& o_Problem)
{
    Screen::SetSize(ScreenSize.x, ScreenSize.y);
    return GlWindow::Create({ScreenSize.x, ScreenSize.y, "bench", GlWindowMode::Offscreen, false, false},
                            o_Problem);
}

void BM_RenderBusyStreet(benchmark::State& state)
{
    std::string problem;
    const auto window = OpenWindow(problem);
    if (window == nullptr)
    {
        state.SkipWithError(problem.c_str());
        return;
    }
    const bool withInterface = state.range(0) != 0;
    Bench::StreetScene street(ScreenSize);
    street.SetShadows(state.range(1) != 0);
    SceneRenderer renderer(std::filesystem::current_path());
    const double cpuBefore = ProcessCpuMilliseconds();
    for (auto _ : state)
    {
        renderer.Render(street.GetScene(), ScreenSize, withInterface ? &street.Interface() : nullptr);
        // Without waiting, the loop would time command submission rather than drawing.
        SceneRenderer::WaitUntilDrawn();
    }
    const double cpuSpent = ProcessCpuMilliseconds() - cpuBefore;
    const RenderStats& stats = renderer.LastFrameStats();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["cpu_ms"] =
        cpuSpent / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["renderers"] = static_cast<double>(street.MeshRendererCount());
    state.counters["visible"] = stats.MeshRenderers;
    state.counters["draws"] = stats.DrawCalls;
    state.counters["casters"] = stats.ShadowCasters;
    state.counters["materials"] = stats.MaterialChanges;
    state.counters["triangles"] = stats.Triangles;
}
BENCHMARK(BM_RenderBusyStreet)
    ->ArgNames({"interface", "shadows"})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);

// Where a frame goes, pass by pass. Waiting for the GPU after every pass makes the frames a little
// longer than above, so these figures are for comparing passes, not for the frame rate.
void BM_RenderPasses(benchmark::State& state)
{
    std::string problem;
    const auto window = OpenWindow(problem);
    if (window == nullptr)
    {
        state.SkipWithError(problem.c_str());
        return;
    }
    Bench::StreetScene street(ScreenSize);
    street.SetShadows(state.range(0) != 0);
    SceneRenderer renderer(std::filesystem::current_path());
    renderer.SetPassTiming(true);
    RenderPassTimes wall;
    RenderPassTimes cpu;
    const auto add = [](RenderPassTimes& io_Total, const RenderPassTimes& i_Frame)
    {
        io_Total.Gather += i_Frame.Gather;
        io_Total.Shadow += i_Frame.Shadow;
        io_Total.Opaque += i_Frame.Opaque;
        io_Total.Transparent += i_Frame.Transparent;
        io_Total.Effects += i_Frame.Effects;
        io_Total.Interface += i_Frame.Interface;
    };
    for (auto _ : state)
    {
        renderer.Render(street.GetScene(), ScreenSize, &street.Interface());
        add(wall, renderer.LastPassTimes());
        add(cpu, renderer.LastPassCpuTimes());
    }
    const double frames = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const auto report = [&state, frames](const char* i_Suffix, const RenderPassTimes& i_Total)
    {
        const auto name = [i_Suffix](const char* i_Pass) { return std::string(i_Pass) + i_Suffix; };
        state.counters[name("gather")] = i_Total.Gather / frames;
        state.counters[name("shadow")] = i_Total.Shadow / frames;
        state.counters[name("opaque")] = i_Total.Opaque / frames;
        state.counters[name("transparent")] = i_Total.Transparent / frames;
        state.counters[name("effects")] = i_Total.Effects / frames;
        state.counters[name("interface")] = i_Total.Interface / frames;
    };
    report("_ms", wall);
    report("_cpu_ms", cpu);
}
BENCHMARK(BM_RenderPasses)
    ->ArgNames({"shadows"})
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);

int WriteShot(const std::filesystem::path& i_File)
{
    std::string problem;
    const auto window = OpenWindow(problem);
    if (window == nullptr)
    {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    Bench::StreetScene street(ScreenSize);
    SceneRenderer renderer(std::filesystem::current_path());
    renderer.Render(street.GetScene(), ScreenSize, &street.Interface());
    const RgbaImage image{ScreenSize.x, ScreenSize.y, renderer.ReadPixels(ScreenSize)};
    if (!PngFile::Write(i_File, image, problem))
    {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    constexpr std::string_view shot = "--shot=";
    for (int i = 1; i < argc; ++i)
        if (const std::string_view argument = argv[i]; argument.starts_with(shot))
            return WriteShot(std::filesystem::path(argument.substr(shot.size())));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
