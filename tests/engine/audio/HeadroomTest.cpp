/*
 * Checks the one gain that keeps summed peaks under a ceiling, first as arithmetic on
 * HeadroomGain::Next, then through AudioDevice with looping voices. The device is global state, so
 * the mixer test closes it before and after its run. The PCM tests stand apart: they write small
 * raw files and check the levels or the problem text that MeasurePcmFile gives back.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/HeadroomGain.h"
#include "engine/audio/PcmLevels.h"
#include "tests/TemporaryFolder.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Lumo::Engine::Tests
{
namespace
{

namespace Gain = HeadroomGain;

TEST(HeadroomGainTest, SummedPeaksPastTheCeilingShareOneGainThatBringsThemBackUnder)
{
    struct Case
    {
        const char* Name;
        float Load;
        float Current;
        float Expected;
    };
    // Ceiling divided by load is the highest gain allowed. A drop to it happens at once, while a
    // rise is limited to a factor of Release, then capped by 1 and by that quotient. With a
    // ceiling of 0.95, load 1.9 allows 0.5, so 0.49 stops there although a full step would give
    // 0.5145.
    const Case cases[] = {
        {"one quiet sound plays untouched", 0.5f, 1.0f, 1.0f},
        {"exactly at the ceiling", Gain::Ceiling, 1.0f, 1.0f},
        {"two full-scale sounds", 2.0f, 1.0f, Gain::Ceiling / 2.0f},
        {"ten loud shots", 9.0f, 1.0f, Gain::Ceiling / 9.0f},
        {"a heavier burst lowers a lowered gain further at once", 4.0f, 0.5f, Gain::Ceiling / 4.0f},
        {"nothing plays: the gain climbs back a step", 0.0f, 0.5f, 0.5f * Gain::Release},
        {"the climb stops at 1", 0.0f, 0.99f, 1.0f},
        {"the climb stops where the load allows", 1.9f, 0.49f, Gain::Ceiling / 1.9f},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Name);
        const float gain = Gain::Next(test.Load, test.Current);
        EXPECT_NEAR(gain, test.Expected, 1e-6f);
        EXPECT_LE(test.Load * gain, Gain::Ceiling + 1e-6f) << "the summed peaks stay under the ceiling";
    }
}

TEST(HeadroomGainTest, RecoveryClimbsAtMostFivePercentAFrame)
{
    float gain = Gain::Next(10.0f, 1.0f);
    ASSERT_NEAR(gain, 0.095f, 1e-6f);
    int frames = 0;
    while (gain < 1.0f && frames < 1000)
    {
        const float next = Gain::Next(0.0f, gain);
        EXPECT_LE(next, gain * 1.05f + 1e-6f);
        EXPECT_GT(next, gain);
        gain = next;
        ++frames;
    }
    // Exact equality holds because the last step is clamped to 1. The quotient of logarithms below
    // is about 48.2, so 49 frames.
    EXPECT_EQ(gain, 1.0f);
    // From -20 dB back to unity at 0.4 dB a frame: about fifty frames, under a second.
    EXPECT_EQ(frames, static_cast<int>(std::ceil(std::log(1.0 / 0.095) / std::log(1.05))));
}

// A full-scale square wave: every sample at the clip's peak.
std::string LoudWav()
{
    const WavLayout layout{22050, 1, 16, 1, 2205};
    std::string data = "data";
    PutU32(data, layout.Frames * 2);
    // The sign flips every 50 frames between 32767 and -32767, so both halves of the wave have the
    // same peak, 32767/32768.
    for (std::uint32_t frame = 0; frame < layout.Frames; ++frame)
        PutU16(data, (frame / 50) % 2 == 0 ? 0x7FFF : 0x8001);
    return Riff(FormatChunk(layout) + data);
}

// The mixer writing to a file through SDL's disk driver: a real mix without a sound card. Only
// loops play, so the mixer's real-time progress cannot change an answer.
TEST(HeadroomMixerTest, OverlappingLoudLoopsPlayAtASharedGainThatRecoversAsTheyStop)
{
    AudioDevice::Close();
    const Lumo::Testing::TemporaryFolder folder("lumo-audio-headroom");
    std::string error;
    ASSERT_TRUE(AudioDevice::OpenToFile(folder / "mix.raw", error)) << error;
    const AudioClipLoad loud = AudioClip::FromBytes(LoudWav(), "loud.wav");
    ASSERT_TRUE(loud.Clip) << loud.Error();
    EXPECT_NEAR(loud.Clip->Peak(), 32767.0f / 32768.0f, 1e-4f) << "measured when the device decoded it";

    std::vector<AudioVoice> voices;
    for (int play = 0; play < 3; ++play)
        voices.push_back(AudioDevice::Play(AudioBus::Sounds, *loud.Clip, true, 1.0f));
    const float load = 3.0f * loud.Clip->Peak();
    EXPECT_NEAR(AudioDevice::Headroom(), Gain::Ceiling / load, 0.002f)
        << "lowered before the plays are heard";
    // Each play asks for volume 1, which leaves the shared gain as the whole channel volume. The
    // first loop started under a higher gain, so this also shows that a new play lowers the
    // channels already running.
    for (const AudioVoice& voice : voices)
        EXPECT_FLOAT_EQ(AudioDevice::ChannelVolume(voice.Channel), AudioDevice::Headroom());

    AudioDevice::Stop(voices[1]);
    AudioDevice::Stop(voices[2]);
    // Read after both stops, so the next check sees only what one Update adds: about 0.317 becomes
    // 0.3325.
    const float lowered = AudioDevice::Headroom();
    AudioDevice::Update();
    EXPECT_NEAR(AudioDevice::Headroom(), lowered * Gain::Release, 1e-5f) << "one step a frame";
    // One loop allows about 0.95, which takes 23 steps from 0.317; the remaining updates show that
    // the gain stays there.
    for (int frame = 0; frame < 100; ++frame)
        AudioDevice::Update();
    EXPECT_NEAR(AudioDevice::Headroom(), Gain::Ceiling / loud.Clip->Peak(), 0.003f)
        << "one full-scale sound still plays a little under it";
    AudioDevice::Stop(voices[0]);
    // With no load left, two steps lead from 0.95 to exactly 1.
    for (int frame = 0; frame < 10; ++frame)
        AudioDevice::Update();
    EXPECT_EQ(AudioDevice::Headroom(), 1.0f);
    AudioDevice::Close();
}

// Writes little-endian samples with no header. The temporary stream closes at the end of its
// statement, so the file is complete when the caller measures it.
void WriteSamples(const std::filesystem::path& i_File, const std::vector<std::int16_t>& i_Samples,
                  bool i_OddByte = false)
{
    std::string bytes;
    for (const std::int16_t sample : i_Samples)
        PutU16(bytes, static_cast<std::uint16_t>(sample));
    if (i_OddByte)
        bytes.push_back('\0');
    std::ofstream(i_File, std::ios::binary) << bytes;
}

TEST(PcmLevelsTest, MeasuresLengthPeakRmsAndFullScaleSamples)
{
    const Lumo::Testing::TemporaryFolder folder("lumo-pcm-levels");
    std::string problem;
    // Two stereo frames at 2 Hz: one second.
    WriteSamples(folder / "four.raw", {0, 16384, -32768, 32767});
    const std::optional<PcmLevels> four = MeasurePcmFile(folder / "four.raw", 2, 2, problem);
    ASSERT_TRUE(four) << problem;
    EXPECT_DOUBLE_EQ(four->Seconds, 1.0);
    EXPECT_FLOAT_EQ(four->Peak, 1.0f);
    EXPECT_EQ(four->ClippedSamples, 2);
    // In units of full scale the mean square is (0 + 0.25 + 1 + 1) / 4, an RMS of about 0.75.
    const double squares = 16384.0 * 16384.0 + 32768.0 * 32768.0 + 32767.0 * 32767.0;
    EXPECT_NEAR(four->Rms, std::sqrt(squares / 4.0) / 32768.0, 1e-6);

    WriteSamples(folder / "half.raw", {-16384, 16384});
    const std::optional<PcmLevels> half = MeasurePcmFile(folder / "half.raw", 2, 44100, problem);
    ASSERT_TRUE(half) << problem;
    EXPECT_NEAR(PcmLevels::Dbfs(half->Peak), -6.02, 0.01);
    EXPECT_EQ(half->ClippedSamples, 0);

    // An empty file is a valid measurement: its RMS must be 0, not the result of dividing by zero
    // samples, and a zero peak has no finite decibel value.
    WriteSamples(folder / "empty.raw", {});
    const std::optional<PcmLevels> empty = MeasurePcmFile(folder / "empty.raw", 2, 44100, problem);
    ASSERT_TRUE(empty) << problem;
    EXPECT_EQ(empty->Rms, 0.0f);
    EXPECT_TRUE(std::isinf(PcmLevels::Dbfs(empty->Peak)));
}

TEST(PcmLevelsTest, AMissingFileOrAPartialFrameIsAnError)
{
    const Lumo::Testing::TemporaryFolder folder("lumo-pcm-levels");
    std::string problem;
    EXPECT_FALSE(MeasurePcmFile(folder / "missing.raw", 2, 44100, problem));
    EXPECT_NE(problem.find("cannot be read"), std::string::npos) << problem;
    // Two samples and one byte make 5 bytes, one past a 4-byte stereo frame. The three samples
    // further down are 6 bytes: whole samples, but half a frame left over.
    WriteSamples(folder / "odd.raw", {1, 2}, true);
    EXPECT_FALSE(MeasurePcmFile(folder / "odd.raw", 2, 44100, problem));
    EXPECT_NE(problem.find("ends inside a frame"), std::string::npos) << problem;
    WriteSamples(folder / "three.raw", {1, 2, 3});
    EXPECT_FALSE(MeasurePcmFile(folder / "three.raw", 2, 44100, problem));
}

} // namespace
} // namespace Lumo::Engine::Tests
