/*
 * Runs RunShot from options to finished PNG: the fixture supplies a temporary folder and the
 * repository's assets, a test adds the level, size or script, and the picture is read back to
 * compare its size and colours. Where no off-screen surface can be opened, the two drawing tests
 * skip instead of failing. The failure test has no such skip, because it expects its problems to
 * be found before a surface is needed.
 */
#include "app/sim/ShotRun.h"

#include "app/sim/TemporaryFolder.h"
#include "engine/platform/desktop/GlWindow.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/PngFile.h"
#include "tests/engine/render/gl/PinLoadedLibraries.h"

#include <algorithm>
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

const fs::path& RepositoryAssets()
{
    // Starts from this source file's own path, not the working directory. From
    // tests/engine/platform three steps up lead to the folder that holds both tests and assets, so
    // moving this file to another depth needs another number of steps.
    static const fs::path s_Path = fs::path(__FILE__).parent_path() / "../../../assets";
    return s_Path;
}

class ShotRunTest : public ::testing::Test
{
protected:
    // Each shot opens and closes its own window; the driver must outlive them for the leak check.
    static void SetUpTestSuite()
    {
        std::string problem;
        // This window closes when the function returns, so the libraries are pinned while it is
        // still open and the driver is loaded. With no window nothing is pinned and the suite goes
        // on, leaving the drawing tests to skip by their own result.
        const std::unique_ptr<Engine::GlWindow> window = Engine::GlWindow::Create(
            {64, 64, "lumo shot test", Engine::GlWindowMode::Offscreen, false, false}, problem);
        if (window != nullptr)
            Engine::Tests::PinLoadedLibraries();
    }

    ShotRunTest()
    {
        std::string problem;
        m_Folder.emplace(std::move(*TemporaryFolder::Create("lumo-shot-test", problem)));
        m_Options.AssetsFolder = RepositoryAssets();
        m_Options.Out = m_Folder->Path() / "level1.png";
    }

    // Empty until the constructor's body fills it, and kept as long as the fixture, so the
    // picture's folder is there until the test has read it.
    std::optional<TemporaryFolder> m_Folder;
    ShotOptions m_Options;
};

// The first level as it is, with a camera in front of one body part over a dark background: the
// level's own content draws nothing until its camera comes.
constexpr std::string_view LevelOneWithACamera = R"({"name": "Level 1 with a camera",
    "components": [{"type": "LevelObject"}],
    "children": [
      {"template": "levels/world1/Level1.json", "name": "Level 1"},
      {"name": "Shot Camera", "tag": "MainCamera", "position": [0, 0, -3],
       "components": [{"type": "Camera", "fields": {"m_BackgroundColor": [0.125, 0.25, 0.375, 1]}}]},
      {"name": "Torso", "scale": [3, 3, 3],
       "components": [{"type": "MeshFilter", "fields": {"m_Mesh": "meshes/humanoid/Torso.json"}},
                      {"type": "MeshRenderer", "fields": {"m_Material": "materials/HumanoidSkin.json"}}]}]})";

class ShotPicture
{
public:
    // A failed read records a test failure but does not stop the test, since a constructor cannot
    // use the ASSERT macros, which return. Callers therefore assert IsValid before Size or
    // Colours, which dereference the optional without a check.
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
        // Pixels are four bytes each and the alpha byte is left out of the key: bytes 0x20, 0x40,
        // 0x60, 0xFF count under 0x204060. The loop's bound keeps it from reading past an
        // incomplete last pixel, and an empty buffer gives an empty map.
        std::map<std::uint32_t, int> colours;
        const std::vector<std::uint8_t>& pixels = m_Image->Pixels;
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
            ++colours[static_cast<std::uint32_t>(pixels[i]) << 16 |
                      static_cast<std::uint32_t>(pixels[i + 1]) << 8 | pixels[i + 2]];
        return colours;
    }

private:
    std::optional<Engine::RgbaImage> m_Image;
};

TEST_F(ShotRunTest, DrawsTheFirstLevelIntoAPictureOfTheAskedSize)
{
    m_Options.Level = 1;
    m_Options.Size = {270, 480};
    // Screen's size is shared by the whole process, so it is noted before the run; a 270 by 480
    // left behind would reach whatever runs next.
    const glm::ivec2 screenBefore(Engine::Screen::Width(), Engine::Screen::Height());

    const ShotResult result = RunShot(m_Options);
    if (result.Outcome == ShotOutcome::NoOffscreenSurface)
        GTEST_SKIP() << "no off-screen OpenGL here: " << result.Problem;
    ASSERT_EQ(result.Outcome, ShotOutcome::Written) << result.Problem;
    EXPECT_EQ(glm::ivec2(Engine::Screen::Width(), Engine::Screen::Height()), screenBefore)
        << "the shot's size must not stay the screen's";
    const ShotPicture picture(m_Options.Out);
    ASSERT_TRUE(picture.IsValid());
    EXPECT_EQ(picture.Size(), glm::ivec2(270, 480));
}

TEST_F(ShotRunTest, DrawsTheSceneBehindTheInterfaceWhenTheLevelHasACamera)
{
    m_Options.LevelFile = m_Folder->Path() / "LevelOneWithACamera.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before RunShot reads it.
    std::ofstream(*m_Options.LevelFile) << LevelOneWithACamera;
    m_Options.Size = {180, 320};

    const ShotResult result = RunShot(m_Options);
    if (result.Outcome == ShotOutcome::NoOffscreenSurface)
        GTEST_SKIP() << "no off-screen OpenGL here: " << result.Problem;
    ASSERT_EQ(result.Outcome, ShotOutcome::Written) << result.Problem;
    const ShotPicture picture(m_Options.Out);
    ASSERT_TRUE(picture.IsValid());
    EXPECT_EQ(picture.Size(), glm::ivec2(180, 320));
    const std::map<std::uint32_t, int> colours = picture.Colours();
    // The background check below would also pass on a picture of nothing but background; a second
    // colour shows that something was drawn over it.
    EXPECT_GT(colours.size(), 1u) << "the picture is one flat colour";
    // Most of it is the camera's background (0.125, 0.25, 0.375 is 0x204060 within rounding).
    const auto background =
        std::max_element(colours.begin(), colours.end(),
                         [](const auto& i_A, const auto& i_B) { return i_A.second < i_B.second; });
    // The tolerance of 1 covers both ways of making bytes: 0.125, 0.25 and 0.375 times 255 are
    // 31.875, 63.75 and 95.625, which round to 32, 64 and 96 but truncate to 31, 63 and 95.
    EXPECT_NEAR(static_cast<int>(background->first >> 16), 0x20, 1);
    EXPECT_NEAR(static_cast<int>(background->first >> 8 & 0xff), 0x40, 1);
    EXPECT_NEAR(static_cast<int>(background->first & 0xff), 0x60, 1);
}

TEST_F(ShotRunTest, FailsBeforeRunningWhenThePictureOrTheScriptCannotBeUsed)
{
    m_Options.Out = m_Folder->Path() / "no such folder" / "a.png";
    ShotResult result = RunShot(m_Options);
    EXPECT_EQ(result.Outcome, ShotOutcome::Failed);
    EXPECT_THAT(result.Problem, HasSubstr(m_Options.Out.string()));
    EXPECT_THAT(result.Problem, HasSubstr("does not exist"));

    // The output path is made usable again first, so that the second failure can come from the
    // script alone.
    m_Options.Out = m_Folder->Path() / "a.png";
    m_Options.Script = m_Folder->Path() / "script.json";
    std::ofstream(*m_Options.Script) << R"({"actions": [{"time": 1.0, "action": "Fly"}]})";
    result = RunShot(m_Options);
    EXPECT_EQ(result.Outcome, ShotOutcome::Failed);
    EXPECT_THAT(result.Problem, HasSubstr("the script cannot be used"));
    // A refused script must not leave a picture behind, not even an empty file.
    EXPECT_FALSE(fs::exists(m_Options.Out));
}

} // namespace
} // namespace Lumo::App::Sim::Tests
