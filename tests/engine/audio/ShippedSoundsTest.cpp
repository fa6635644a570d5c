/*
 * Compares the committed sound files with a fresh run of the generator, byte for byte, then checks
 * the committed files themselves for format, level, length and clean endings. Both tests read
 * files whole through ReadBytes; the second parses the header with ParseWavHeader and reads
 * samples through SampleAt, which relies on the plain mono 16-bit layout.
 */
#include "engine/audio/WavFormat.h"
#include "tests/TemporaryFolder.h"
#include "tools/sfxgen/SoundSet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>

namespace Lumo::Engine::Tests
{
namespace
{

// A file that cannot be opened yields an empty string, so a missing sound shows up as a difference
// or a header that does not parse.
std::string ReadBytes(const std::filesystem::path& i_File)
{
    std::ifstream file(i_File, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Samples start at byte 44: 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk
// header. i_Frame must be below the frame count. The unsigned casts stop sign extension: with a
// signed char, the bytes FF 00 would otherwise read as -1 instead of 255.
std::int16_t SampleAt(const std::string& i_Bytes, std::size_t i_Frame)
{
    const std::size_t at = 44 + 2 * i_Frame;
    return static_cast<std::int16_t>(static_cast<unsigned char>(i_Bytes[at]) |
                                     (static_cast<unsigned char>(i_Bytes[at + 1]) << 8));
}

const std::filesystem::path k_Shipped = LUMO_SHIPPED_AUDIO;

// The committed sounds are exactly what the generator makes: regenerate with
// `lumo_sfxgen assets/audio` after changing it.
TEST(ShippedSoundsTest, TheCommittedFilesAreWhatTheGeneratorWrites)
{
    const Lumo::Testing::TemporaryFolder folder("lumo-sfxgen");
    const std::filesystem::path& fresh = folder.Path();
    std::string error;
    ASSERT_TRUE(Tools::SfxGen::WriteSoundSet(fresh, error)) << error;

    std::set<std::string> generated;
    for (const auto& entry : std::filesystem::directory_iterator(fresh))
        generated.insert(entry.path().filename().string());
    // Only the shipped folder is filtered by extension, so other files may live there. Comparing
    // the sets finds both a sound never committed and a stale one the generator no longer makes.
    std::set<std::string> shipped;
    for (const auto& entry : std::filesystem::directory_iterator(k_Shipped))
        if (entry.path().extension() == ".wav")
            shipped.insert(entry.path().filename().string());
    EXPECT_EQ(shipped, generated);
    for (const std::string& name : generated)
        EXPECT_TRUE(ReadBytes(fresh / name) == ReadBytes(k_Shipped / name))
            << name << " differs from the generator's";
}

TEST(ShippedSoundsTest, EverySoundIsSmallMonoSixteenBitAndTheMusicLoopsWithoutASeam)
{
    std::uintmax_t total = 0;
    for (const Tools::SfxGen::Sound& sound : Tools::SfxGen::AllSounds())
    {
        SCOPED_TRACE(sound.Name);
        const std::filesystem::path file = k_Shipped / (sound.Name + ".wav");
        const std::string bytes = ReadBytes(file);
        total += bytes.size();
        const WavParseResult parsed = ParseWavHeader(bytes);
        ASSERT_TRUE(parsed.Format) << parsed.Error;
        EXPECT_EQ(parsed.Format->Channels, 1);
        EXPECT_EQ(parsed.Format->BitsPerSample, 16);
        EXPECT_TRUE(parsed.Format->SampleRate == 22050 || parsed.Format->SampleRate == 44100);
        const double seconds = parsed.Format->Seconds();
        std::int16_t peak = 0;
        for (std::size_t frame = 0; frame < parsed.Format->FrameCount; ++frame)
            peak = std::max<std::int16_t>(peak, static_cast<std::int16_t>(std::abs(SampleAt(bytes, frame))));
        EXPECT_GT(peak, 16000) << "audible at a sensible level";
        EXPECT_LT(peak, 32700) << "never clipped";
        if (sound.Name == "MusicLoop")
        {
            EXPECT_GE(seconds, 8.0);
            EXPECT_LE(seconds, 16.0);
            // The jump from the last sample back to the first is no larger than a step inside the loop.
            const std::size_t last = parsed.Format->FrameCount - 1;
            // The loop's own largest step sets the scale for the seam, which may be at most a
            // quarter of it: with a largest step of 4000, the jump back to the start may be 1000.
            int largestStep = 0;
            for (std::size_t frame = 1; frame <= last; ++frame)
                largestStep =
                    std::max(largestStep, std::abs(SampleAt(bytes, frame) - SampleAt(bytes, frame - 1)));
            EXPECT_LE(std::abs(SampleAt(bytes, 0) - SampleAt(bytes, last)), largestStep / 4);
        }
        else
        {
            EXPECT_LE(seconds, 2.5) << "effects are short";
            // Effects fade to nothing: no click at the end of the file.
            EXPECT_LE(std::abs(SampleAt(bytes, parsed.Format->FrameCount - 1)), 16);
        }
    }
    // The limit covers all sounds together, in bytes. A 16 second loop at 44100 Hz would take
    // about 1.4 million of it alone.
    EXPECT_LT(total, 2'000'000u);
}

} // namespace
} // namespace Lumo::Engine::Tests
