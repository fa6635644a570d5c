/*
 * Takes whole shots of the game with RunShot and judges them by the outcome, the problem text and
 * the PNG left on disk. The fixture gives each test options that already name the assets and an
 * output file in a temporary folder, so a test sets only what it varies. ShotPicture reads the
 * written file back for the checks on size, opacity and colours. The tests that draw skip where
 * there is no off-screen surface; the one on unusable input expects a failure everywhere.
 */
#include "app/shot/ShotRun.h"

#include "engine/platform/desktop/GlWindow.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/PngFile.h"
#include "tests/RepositoryAssets.h"
#include "tests/TemporaryFolder.h"
#include "tests/engine/platform/KeptGlDriver.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace Lumo::App::Sim::Tests
{
namespace
{

using ::testing::HasSubstr;
namespace fs = std::filesystem;

using Lumo::Testing::RepositoryAssets;

class ShotRunTest : public ::testing::Test
{
protected:
    // Each shot opens and closes its own window; the driver must outlive them for the leak check.
    static void SetUpTestSuite()
    {
        std::string problem;
        Engine::Tests::KeepGlDriverLoaded(problem);
    }

    ShotRunTest()
    {
        // The folder has to exist first, because the output path is built from it.
        m_Folder.emplace("lumo-shot-test");
        m_Options.AssetsFolder = RepositoryAssets();
        m_Options.Out = m_Folder->Path() / "level1.png";
    }

    std::optional<Lumo::Testing::TemporaryFolder> m_Folder;
    ShotOptions m_Options;
};

class ShotPicture
{
public:
    // A failed read is only a non-fatal failure here, since a constructor cannot use ASSERT_TRUE.
    // Callers must assert IsValid() before the other methods, which dereference the image
    // unchecked.
    explicit ShotPicture(const fs::path& i_File)
    {
        std::string problem;
        m_Image = Engine::PngFile::Read(i_File, problem);
        EXPECT_TRUE(m_Image) << problem;
    }
    bool IsValid() const { return m_Image.has_value(); }
    glm::ivec2 Size() const { return {m_Image->Width, m_Image->Height}; }
    // How many pixels have each RGB colour.
    std::map<std::uint32_t, int> Colours() const
    {
        std::map<std::uint32_t, int> colours;
        const std::vector<std::uint8_t>& pixels = m_Image->Pixels;
        // Four bytes make a pixel, and the key packs the first three as 0xRRGGBB: 255, 128, 0
        // becomes 0xFF8000. Alpha is left out, so pixels that differ only in it share a key.
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
            ++colours[static_cast<std::uint32_t>(pixels[i]) << 16 |
                      static_cast<std::uint32_t>(pixels[i + 1]) << 8 | pixels[i + 2]];
        return colours;
    }

    int TransparentPixels() const
    {
        int count = 0;
        const std::vector<std::uint8_t>& pixels = m_Image->Pixels;
        for (std::size_t i = 3; i < pixels.size(); i += 4)
            count += pixels[i] != 255 ? 1 : 0;
        return count;
    }

private:
    std::optional<Engine::RgbaImage> m_Image;
};

TEST_F(ShotRunTest, DrawsTheFirstLevelIntoAPictureOfTheAskedSize)
{
    m_Options.Level = 1;
    m_Options.Size = {270, 480};
    const glm::ivec2 screenBefore(Engine::Screen::Width(), Engine::Screen::Height());

    const ShotResult result = RunShot(m_Options);
    // The skip must precede the assertion below, or a machine without such a surface would fail.
    if (result.Outcome == ShotOutcome::NoOffscreenSurface)
        GTEST_SKIP() << "no off-screen OpenGL here: " << result.Problem;
    ASSERT_EQ(result.Outcome, ShotOutcome::Written) << result.Problem;
    EXPECT_EQ(glm::ivec2(Engine::Screen::Width(), Engine::Screen::Height()), screenBefore)
        << "the shot's size must not stay the screen's";
    const ShotPicture picture(m_Options.Out);
    ASSERT_TRUE(picture.IsValid());
    EXPECT_EQ(picture.Size(), glm::ivec2(270, 480));
}

TEST_F(ShotRunTest, TheGamesCameraDrawsTheLevelBehindTheInterface)
{
    m_Options.Level = 1;
    m_Options.Size = {180, 320};

    const ShotResult result = RunShot(m_Options);
    if (result.Outcome == ShotOutcome::NoOffscreenSurface)
        GTEST_SKIP() << "no off-screen OpenGL here: " << result.Problem;
    ASSERT_EQ(result.Outcome, ShotOutcome::Written) << result.Problem;
    const ShotPicture picture(m_Options.Out);
    ASSERT_TRUE(picture.IsValid());
    // The main camera clears the whole picture opaque; lit, fogged geometry gives many shades.
    EXPECT_EQ(picture.TransparentPixels(), 0);
    // The map's size is the number of distinct colours among 57,600 pixels; a bare clear would
    // give one.
    EXPECT_GT(picture.Colours().size(), 50u);
}

TEST_F(ShotRunTest, FailsBeforeRunningWhenThePictureOrTheScriptCannotBeUsed)
{
    m_Options.Out = m_Folder->Path() / "no such folder" / "a.png";
    ShotResult result = RunShot(m_Options);
    EXPECT_EQ(result.Outcome, ShotOutcome::Failed);
    EXPECT_THAT(result.Problem, HasSubstr(m_Options.Out.string()));
    EXPECT_THAT(result.Problem, HasSubstr("does not exist"));

    // The output path is usable now, so only the script can cause the failure.
    m_Options.Out = m_Folder->Path() / "a.png";
    m_Options.Script = m_Folder->Path() / "script.json";
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before RunShot reads it.
    std::ofstream(*m_Options.Script) << R"({"actions": [{"time": 1.0, "action": "Fly"}]})";
    result = RunShot(m_Options);
    EXPECT_EQ(result.Outcome, ShotOutcome::Failed);
    EXPECT_THAT(result.Problem, HasSubstr("the script cannot be used"));
    EXPECT_FALSE(fs::exists(m_Options.Out));
}

} // namespace
} // namespace Lumo::App::Sim::Tests
