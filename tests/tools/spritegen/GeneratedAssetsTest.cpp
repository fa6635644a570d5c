/*
 * Checks the sprite generator from two sides: the sprites committed under assets must equal what
 * the repository's sources generate now, and small sources written by a test must give repeatable
 * output or a clear problem. The repository's result is generated once and shared, while each test
 * writes into a temporary folder of its own. A result carries either files or problems, so tests
 * look at Problems before they use Files.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Sprite.h"
#include "tests/RepositoryAssets.h"
#include "tests/TemporaryFolder.h"
#include "tools/spritegen/SpriteGenerator.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace Lumo::Tools::Tests
{
namespace
{

const std::filesystem::path k_Repository = Lumo::Testing::RepositoryRoot();

// Binary mode keeps the bytes as they are, since the results are compared exactly. A file that
// can't be opened reads as an empty string, which is why the caller checks that it exists first.
std::string ReadFile(const std::filesystem::path& i_Path)
{
    std::ifstream stream(i_Path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The repository's sprites, generated once for the tests that need them.
const GenerationResult& RepositorySprites()
{
    // Generated on the first call and kept until the program ends, so the returned reference stays
    // valid across tests.
    static const GenerationResult s_Result =
        SpriteGenerator::Generate(k_Repository / "tools/spritegen/source");
    return s_Result;
}

// A fresh folder for one test, removed afterwards.
class SpritegenOutput : public ::testing::Test
{
protected:
    void WriteSource(const std::string& i_Name, const std::string& i_Text)
    {
        std::filesystem::create_directories(m_Folder / "source");
        // The unnamed stream is destroyed at the end of this statement, which closes the file
        // before the generator reads it.
        std::ofstream(m_Folder / "source" / i_Name) << i_Text;
    }

    // Must stay declared before m_Folder, which refers to the path held here.
    const Lumo::Testing::TemporaryFolder m_Scratch{"lumo-spritegen"};
    const std::filesystem::path& m_Folder = m_Scratch.Path();
};

// Goes through the generated files and looks each one up in assets.
TEST_F(SpritegenOutput, CommittedSpritesEqualAFreshGeneration)
{
    const GenerationResult& result = RepositorySprites();
    ASSERT_TRUE(result.Problems.empty()) << result.Problems.front().Text();
    // The atlas and at least one sprite; with an empty list the loop below would pass without
    // comparing anything.
    ASSERT_GT(result.Files.size(), 1u);
    std::string problem;
    ASSERT_TRUE(SpriteGenerator::Write(m_Folder, result.Files, problem)) << problem;
    for (const GeneratedFile& file : result.Files)
    {
        const std::filesystem::path committed = k_Repository / "assets" / file.Path;
        ASSERT_TRUE(std::filesystem::exists(committed))
            << file.Path << " is not in assets/; run lumo_spritegen tools/spritegen/source assets";
        EXPECT_EQ(ReadFile(m_Folder / file.Path), ReadFile(committed))
            << file.Path
            << " differs from a fresh generation; run lumo_spritegen tools/spritegen/source assets";
    }
}

// Loads the sprites from the folder just written, not from assets, so it tests the generator's
// present output.
TEST_F(SpritegenOutput, EverySpriteLoadsAsAnInterfaceSprite)
{
    const GenerationResult& result = RepositorySprites();
    ASSERT_TRUE(result.Problems.empty()) << result.Problems.front().Text();
    std::string problem;
    ASSERT_TRUE(SpriteGenerator::Write(m_Folder, result.Files, problem)) << problem;
    Engine::AssetDatabase assets(m_Folder);
    // Problems are still collected, and the first one goes into the failure message below.
    assets.SetLogsProblems(false);
    for (const char* const name :
         {"coin", "gem", "button", "panel", "bar_fill", "ring", "star_full", "lock", "crosshair_target",
          "crosshair_none", "slot_coins", "slot_skin", "slot_weapon"})
    {
        const std::string path = std::string("sprites/") + name + ".json";
        const std::shared_ptr<Engine::Sprite> sprite = assets.Load<Engine::Sprite>(path);
        ASSERT_NE(sprite, nullptr) << path
                                   << (assets.Problems().empty() ? ""
                                                                 : ": " + assets.Problems().front().Message);
        EXPECT_EQ(sprite->Texture, SpriteGenerator::k_AtlasPath);
        // A sprite's rectangle lies within the atlas, so the size it records has to be that of the
        // whole atlas.
        EXPECT_EQ(sprite->TextureSize, glm::vec2(result.AtlasWidth, result.AtlasHeight));
    }
    const std::shared_ptr<Engine::Sprite> panel = assets.Load<Engine::Sprite>("sprites/panel.json");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->HasBorder());
}

// The source lists dot before bar, yet the files come out as atlas, bar, dot: the order does not
// follow the source.
TEST_F(SpritegenOutput, RunsAreByteForByteTheSame)
{
    WriteSource("a.json", R"({ "sprites": [
        { "name": "dot", "size": [20, 20], "shapes": [{ "type": "circle", "center": [10, 10], "radius": 8, "fill": "#ff8000" }] },
        { "name": "bar", "size": [40, 12], "border": [6, 0, 6, 0],
          "shapes": [{ "type": "rect", "box": [0, 0, 40, 12], "radius": 6 }] } ] })");
    const GenerationResult first = SpriteGenerator::Generate(m_Folder / "source");
    const GenerationResult second = SpriteGenerator::Generate(m_Folder / "source");
    ASSERT_TRUE(first.Problems.empty()) << first.Problems.front().Text();
    ASSERT_EQ(first.Files.size(), 3u);
    EXPECT_EQ(first.Files[0].Path, SpriteGenerator::k_AtlasPath);
    EXPECT_EQ(first.Files[1].Path, "sprites/bar.json");
    EXPECT_EQ(first.Files[2].Path, "sprites/dot.json");
    // The loop indexes both lists with the same i, so unequal lengths must stop the test here.
    ASSERT_EQ(second.Files.size(), first.Files.size());
    for (std::size_t i = 0; i < first.Files.size(); ++i)
        EXPECT_EQ(first.Files[i].Bytes, second.Files[i].Bytes) << first.Files[i].Path;
    // A PNG file begins with the byte 0x89, and the letters follow from index 1.
    EXPECT_EQ(first.Files[0].Bytes.substr(1, 3), "PNG");
    EXPECT_NE(first.Files[1].Bytes.find("\"m_Border\": [6, 0, 6, 0]"), std::string::npos)
        << first.Files[1].Bytes;
}

// Both files define a sprite called dot. The problem points at the second definition, in b.json,
// and also names a.json, where the first one is; not even the first sprite is generated.
TEST_F(SpritegenOutput, ProblemsAnywhereMeanNothingIsGenerated)
{
    const std::string dot =
        R"({ "sprites": [ { "name": "dot", "size": [8, 8], "shapes": [{ "type": "circle", "center": [4, 4], "radius": 3 }] } ] })";
    WriteSource("a.json", dot);
    WriteSource("b.json", dot);
    const GenerationResult duplicate = SpriteGenerator::Generate(m_Folder / "source");
    EXPECT_TRUE(duplicate.Files.empty());
    ASSERT_EQ(duplicate.Problems.size(), 1u);
    const std::string text = duplicate.Problems[0].Text();
    EXPECT_NE(text.find("b.json: $.sprites[0].name"), std::string::npos) << text;
    EXPECT_NE(text.find("a.json"), std::string::npos) << text;

    // A source folder that does not exist is reported as a problem too, not as an empty success.
    const GenerationResult empty = SpriteGenerator::Generate(m_Folder / "missing");
    EXPECT_TRUE(empty.Files.empty());
    EXPECT_EQ(empty.Problems.size(), 1u);
}

} // namespace
} // namespace Lumo::Tools::Tests
