// What playing the promo clip costs: one picture decoded and converted to RGBA at the clip's size
// and at the size the cross-promotion panel takes on a tall phone (on the decoding worker), and
// what the main thread pays per frame in which a new picture is due (the player's per-frame call:
// one lock and a buffer swap). Also the Base64 decoding of the clip, done once on a worker.

#include "engine/core/Base64.h"
#include "engine/core/Engine.h"
#include "engine/core/FileReading.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace
{

using namespace Lumo::Engine;

std::filesystem::path Clip()
{
    return std::filesystem::path(LUMO_BENCH_ASSETS) / "video/Promo.mp4";
}

void DecodePictures(benchmark::State& io_State, int i_Width, int i_Height)
{
    std::string problem;
    std::unique_ptr<VideoDecoder> decoder = VideoDecoder::Open(Clip(), problem, i_Width, i_Height);
    if (decoder == nullptr)
    {
        io_State.SkipWithError(problem.c_str());
        return;
    }
    VideoFrame frame;
    for (auto _ : io_State)
    {
        if (decoder->Decode(frame, problem) != VideoDecoder::Result::Frame)
        {
            io_State.PauseTiming();
            decoder->Rewind(problem);
            io_State.ResumeTiming();
        }
        benchmark::DoNotOptimize(frame.Pixels.data());
    }
}

void BM_DecodePictureAtClipSize(benchmark::State& io_State)
{
    DecodePictures(io_State, 0, 0);
}
BENCHMARK(BM_DecodePictureAtClipSize)->Unit(benchmark::kMicrosecond);

// The panel's clip is 405 x 720 units of a 1080-wide design: on a 1080 x 2340 screen, 405 x 720 pixels.
void BM_DecodePictureAtTallPhonePanelSize(benchmark::State& io_State)
{
    DecodePictures(io_State, 405, 720);
}
BENCHMARK(BM_DecodePictureAtTallPhonePanelSize)->Unit(benchmark::kMicrosecond);

// The main thread's share: frames of 1/12 s, so every frame has a new picture due.
void BM_PlayerFrameWithANewPicture(benchmark::State& io_State)
{
    Engine engine;
    GameObject& object = engine.GetScene().CreateGameObject("Video");
    object.AddComponent<RectTransform>();
    RawImage& image = object.AddComponent<RawImage>();
    VideoPlayer& player = object.AddComponent<VideoPlayer>();
    player.m_TargetImage = &image;
    player.SetUrl(Clip().string());
    player.Play();
    while (!player.IsPrepared() && !player.HasFailed())
    {
        engine.RunFrames(1, 1.0f / 12.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::int64_t shown = player.PicturesShown();
    for (auto _ : io_State)
    {
        // The worker keeps three pictures ready; wait for it outside the timing.
        io_State.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        io_State.ResumeTiming();
        engine.RunFrames(1, 1.0f / 12.0f);
    }
    io_State.counters["pictures"] = static_cast<double>(player.PicturesShown() - shown);
}
BENCHMARK(BM_PlayerFrameWithANewPicture)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_Base64DecodeOfTheClip(benchmark::State& io_State)
{
    std::string problem;
    const std::string text = Base64::Encode(ReadFileLimited(Clip(), problem).value_or(""));
    for (auto _ : io_State)
        benchmark::DoNotOptimize(Base64::Decode(text, problem));
    io_State.counters["characters"] = static_cast<double>(text.size());
}
BENCHMARK(BM_Base64DecodeOfTheClip)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
