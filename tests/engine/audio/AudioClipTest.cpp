/*
 * Checks how WAV bytes become a format and then a clip. Small helpers build RIFF chunks in memory,
 * and two tables feed them to ParseWavHeader, comparing either the format fields or the reason for
 * refusal. The fixture then writes such bytes to a temporary folder and loads them in two ways: by
 * file path, where errors start with that path, and through an asset database, where loads are
 * shared and errors become problems named by asset path.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/audio/WavFormat.h"
#include "engine/core/Log.h"
#include "tests/TemporaryFolder.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{

using ::testing::HasSubstr;
using ::testing::StartsWith;
using namespace std::string_literals;

// Builds a fmt chunk in the extensible layout, ready for Riff to wrap. The 40 declared bytes are
// the sum of what follows: 16 of basic format, 2 for the extension size and 22 of extension, so
// adding or dropping a field means changing both sizes.
std::string Extensible(std::uint16_t i_SubFormat, std::uint16_t i_Bits, std::uint16_t i_Channels)
{
    std::string chunk = "fmt ";
    PutU32(chunk, 40);
    // This tag says that the real encoding is in the sub-format, which is why a sub-format of 2
    // must be refused as 0x0002 and not as 0xFFFE.
    PutU16(chunk, 0xFFFE);
    PutU16(chunk, i_Channels);
    PutU32(chunk, 48000);
    // Bytes per second: 24-bit stereo gives 48000 * 2 * 3 = 288000.
    PutU32(chunk, 48000u * i_Channels * (i_Bits / 8u));
    PutU16(chunk, i_Channels * (i_Bits / 8u));
    PutU16(chunk, i_Bits);
    PutU16(chunk, 22);     // extension size
    PutU16(chunk, i_Bits); // valid bits
    PutU32(chunk, 3);      // channel mask
    PutU16(chunk, i_SubFormat);
    chunk += std::string(14, '\0'); // the rest of the sub-format GUID
    return chunk;
}

// An odd-sized chunk before the format: readers must step over its pad byte.
std::string OddListChunk()
{
    std::string chunk = "LIST";
    // The declared size leaves out the pad byte pushed below, as RIFF requires; a reader that
    // advances by 3 would look for the next chunk one byte early.
    PutU32(chunk, 3);
    chunk += "abc";
    chunk.push_back('\0');
    return chunk;
}

TEST(WavFormatTest, ReadsTheFormatAndLengthOfSupportedFiles)
{
    struct Case
    {
        const char* Name;
        std::string Bytes;
        std::uint32_t Rate;
        std::uint16_t Channels;
        std::uint16_t Bits;
        WavFormat::Encoding Encoding;
        std::uint64_t Frames;
    };
    // MakeWav takes rate, channels, bits, format tag (1 integer, 3 float) and frames. Where the
    // data chunk is given in bytes, the frames follow from the block size: 288000 / 6 = 48000 and
    // 200 / 2 = 100.
    const Case cases[] = {
        {"16-bit mono", MakeWav({22050, 1, 16, 1, 11025}), 22050, 1, 16, WavFormat::Encoding::Integer, 11025},
        {"8-bit stereo", MakeWav({44100, 2, 8, 1, 441}), 44100, 2, 8, WavFormat::Encoding::Integer, 441},
        {"float stereo", MakeWav({48000, 2, 32, 3, 960}), 48000, 2, 32, WavFormat::Encoding::Float, 960},
        {"extensible 24-bit", Riff(Extensible(1, 24, 2) + DataChunk(48000 * 6)), 48000, 2, 24,
         WavFormat::Encoding::Integer, 48000},
        {"padded chunk first", Riff(OddListChunk() + FormatChunk({}) + DataChunk(200)), 22050, 1, 16,
         WavFormat::Encoding::Integer, 100},
        {"empty data", MakeWav({22050, 1, 16, 1, 0}), 22050, 1, 16, WavFormat::Encoding::Integer, 0},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Name);
        const WavParseResult result = ParseWavHeader(test.Bytes);
        ASSERT_TRUE(result.Format) << result.Error;
        EXPECT_EQ(result.Format->SampleRate, test.Rate);
        EXPECT_EQ(result.Format->Channels, test.Channels);
        EXPECT_EQ(result.Format->BitsPerSample, test.Bits);
        EXPECT_EQ(result.Format->SampleEncoding, test.Encoding);
        EXPECT_EQ(result.Format->FrameCount, test.Frames);
        EXPECT_DOUBLE_EQ(result.Format->Seconds(), static_cast<double>(test.Frames) / test.Rate);
    }
}

TEST(WavFormatTest, RefusesBrokenAndUnsupportedFilesWithTheReason)
{
    const std::string good = MakeWav();
    std::string wrongBlock = FormatChunk({});
    // Skips the 8-byte chunk header and 12 bytes of body to reach the low byte of the
    // little-endian block align.
    wrongBlock[12 + 8] = 4; // block align of a 16-bit mono file is 2
    struct Case
    {
        const char* Name;
        std::string Bytes;
        const char* Reason;
    };
    // The s suffix keeps the NUL bytes inside the literals; without it the string would end at the
    // first one. The cut at 12 + 8 + 10 leaves the RIFF header, the chunk header and ten bytes of
    // the format. Six data bytes in 4-byte frames make one and a half frames.
    const Case cases[] = {
        {"empty", "", "not a WAV file"},
        {"shorter than a header", "RIFF\x10\0\0\0WAV"s, "not a WAV file"},
        {"another RIFF type", "RIFF\x04\0\0\0AVI "s, "not a WAV file"},
        {"truncated samples", good.substr(0, good.size() - 10), "truncated: the data chunk declares"},
        {"truncated format", good.substr(0, 12 + 8 + 10), "truncated: the fmt  chunk"},
        {"ADPCM", MakeWav({22050, 1, 16, 2, 100}), "unsupported sample encoding 0x0002"},
        {"extensible ADPCM", Riff(Extensible(2, 16, 1) + DataChunk(4)), "unsupported sample encoding 0x0002"},
        {"12-bit", MakeWav({22050, 1, 12, 1, 0}), "unsupported sample size of 12 bits"},
        {"16-bit float", MakeWav({22050, 1, 16, 3, 10}), "unsupported sample size of 16 bits"},
        {"no channels", MakeWav({22050, 0, 16, 1, 0}), "unsupported channel count 0"},
        {"no sample rate", MakeWav({0, 1, 16, 1, 10}), "unsupported sample rate 0 Hz"},
        {"block size", Riff(wrongBlock + DataChunk(8)), "the block size 4 does not fit"},
        {"half a frame", Riff(FormatChunk({22050, 2, 16, 1, 0}) + DataChunk(6)),
         "not a whole number of 4-byte"},
        {"data first", Riff(DataChunk(4) + FormatChunk({})), "before any fmt chunk"},
        {"no format", Riff(OddListChunk()), "no fmt chunk"},
        {"no data", Riff(FormatChunk({})), "no data chunk"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Name);
        const WavParseResult result = ParseWavHeader(test.Bytes);
        EXPECT_FALSE(result.Format);
        EXPECT_THAT(result.Error, HasSubstr(test.Reason));
    }
}

// A throw-away folder with WAV files, read directly and through an asset database.
class AudioClipFilesTest : public SilentAudioTest
{
protected:
    AudioClipFilesTest() { RegisterAudioComponents(); }

    // The stream is a temporary, closed at the end of its statement, so the file is complete when
    // the path is returned.
    std::filesystem::path Write(const std::string& i_Path, const std::string& i_Bytes) const
    {
        const std::filesystem::path path = m_Root / i_Path;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << i_Bytes;
        return path;
    }

    const Lumo::Testing::TemporaryFolder m_Folder{"lumo-audio-clips"};
    // A reference taken from m_Folder, so it must stay declared after it: members are initialised
    // in declaration order.
    const std::filesystem::path& m_Root = m_Folder.Path();
};

TEST_F(AudioClipFilesTest, LoadsTheLengthWithoutADeviceAndNamesTheFileOnErrors)
{
    const AudioClipLoad good = AudioClip::Load(Write("audio/Shot.wav", MakeWav({22050, 1, 16, 1, 11025})));
    ASSERT_TRUE(good.Clip) << good.Error();
    EXPECT_EQ(good.Clip->Name(), "Shot");
    EXPECT_DOUBLE_EQ(good.Clip->Length(), 0.5);

    const std::filesystem::path broken = Write("audio/Broken.wav", "RIFF");
    const AudioClipLoad bad = AudioClip::Load(broken);
    EXPECT_FALSE(bad.Clip);
    EXPECT_THAT(bad.Error(), StartsWith(broken.string() + ": not a WAV file"));

    const std::filesystem::path missing = m_Root / "audio/Missing.wav";
    // The whole message is compared, including the system's text for a missing file, so the test
    // depends on the platform's wording.
    EXPECT_EQ(AudioClip::Load(missing).Error(),
              missing.string() + ": the file cannot be opened (No such file or directory)");
}

TEST_F(AudioClipFilesTest, AssetLoadsShareTheClipAndReportProblemsByAssetPath)
{
    Write("audio/Coin.wav", MakeWav({44100, 1, 16, 1, 4410}));
    Write("audio/Short.wav", MakeWav().substr(0, 50));
    Write("audio/Theme.ogg", "OggS");
    // No tag and layer table is written here: only clips are loaded, and the exact problem count
    // below shows that its absence is not reported.
    AssetDatabase assets(m_Root);
    assets.SetLogsProblems(false);

    const std::shared_ptr<AudioClip> coin = assets.Load<AudioClip>("audio/Coin.wav");
    ASSERT_TRUE(coin);
    EXPECT_DOUBLE_EQ(coin->Length(), 0.1);
    // Compares pointers: the second load must return the same clip, not an equal one.
    EXPECT_EQ(assets.Load<AudioClip>("audio/Coin.wav"), coin);

    EXPECT_FALSE(assets.Load<AudioClip>("audio/Short.wav"));
    EXPECT_FALSE(assets.Load<AudioClip>("audio/Theme.ogg"));
    // The indices below rely on problems being kept in load order.
    ASSERT_EQ(assets.Problems().size(), 2u);
    EXPECT_THAT(assets.Problems()[0].ToString(), StartsWith("audio/Short.wav: $: truncated: the data chunk"));
    EXPECT_EQ(assets.Problems()[1].ToString(), "audio/Theme.ogg: $: expected an audio clip: a .wav file");
}

} // namespace
} // namespace Lumo::Engine::Tests
