/*
 * Checks the bridge builder, which lays plank children under a bridge in a JSON template and
 * refits its collider. One test builds the game's own templates in memory through BuildBridges and
 * compares them with the stored files. The others write small templates into a throw-away assets
 * folder, call RunTool as the command line would, and compare exit code, output and files.
 * Building is expected to be repeatable, so a second build must leave the file unchanged.
 */
#include "app/tool/BridgeBuilder.h"
#include "app/tool/ToolRun.h"
#include "tests/RepositoryAssets.h"
#include "tests/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Lumo::App::Tool
{
namespace
{

using Lumo::Testing::RepositoryAssets;

namespace fs = std::filesystem;

// Reads the bytes unchanged, so before and after can be compared exactly. A file that cannot be
// opened gives an empty string.
std::string ReadText(const fs::path& i_File)
{
    std::ifstream in(i_File, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The planks stored in every bridge template of the game are the ones its build lays: building
// it again gives the same file (run `lumo tool bridge` after changing a bridge's values).
TEST(BridgeToolTest, EveryBridgeTemplatesPlanksAreWhatItsBuildLays)
{
    int bridgeTemplates = 0;
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(RepositoryAssets() / "templates"))
    {
        if (entry.path().extension() != ".json")
            continue;
        std::string problem;
        const std::optional<BuiltTemplate> built = BuildBridges(RepositoryAssets(), entry.path(), problem);
        ASSERT_TRUE(built.has_value()) << problem;
        // A template without a bridge builds successfully with a count of zero, so it is passed
        // over here and not treated as a failure.
        if (built->Bridges == 0)
            continue;
        ++bridgeTemplates;
        // Compares parsed values, so indentation and key order make no difference.
        EXPECT_EQ(nlohmann::json::parse(built->Text), nlohmann::json::parse(ReadText(entry.path())))
            << entry.path().string();
    }
    // Without this the test would pass even if the search found no bridge at all.
    EXPECT_GE(bridgeTemplates, 1);
}

// A throw-away assets folder with the game's tag and layer table and a plank template.
class BridgeToolFolder : public ::testing::Test
{
protected:
    // Depends on m_Assets being declared before m_Folder, since members are initialised in that
    // order. Both files must be in place before a build: the fields below name Step.json as the
    // plank template.
    BridgeToolFolder() : m_Folder(m_Assets.Path())
    {
        Write("project/TagsAndLayers.json", ReadText(RepositoryAssets() / "project/TagsAndLayers.json"));
        Write("templates/Step.json", R"({"name": "Step", "components": [{"type": "BridgeOneStep"}]})");
    }

    // Takes a path relative to the assets folder, creates the folders on the way and returns the
    // full path.
    fs::path Write(const std::string& i_Path, const std::string& i_Text) const
    {
        const fs::path path = m_Folder / i_Path;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << i_Text;
        return path;
    }

    // A level-like template holding a turned bridge of five metres: 1 m planks with 0.25 m gaps
    // make four planks of 1.0625 m. The old children of the step root are not planks.
    static std::string Span(const std::string& i_BridgeFields)
    {
        // The field text is pasted in as it stands between the braces of the Bridge component, so
        // a test can leave a field out to provoke a refusal.
        return R"({
  "name": "Level",
  "children": [
    {"name": "Marker", "position": [1, 2, 3]},
    {
      "name": "Span",
      "id": "span",
      "position": [3, 0, 4],
      "rotation": [0, 90, 0],
      "components": [
        {"type": "BoxCollider", "fields": {"Size": [1, 1, 1]}},
        {"type": "Bridge", "fields": {)" +
               i_BridgeFields + R"(}}
      ],
      "children": [{"name": "Steps", "id": "steps", "children": [{"name": "Old"}, {"name": "Older"}]}]
    }
  ]
})";
    }
    // The complete set of fields for a bridge that builds. "#steps" and "#span" point to the ids
    // given in the template above.
    static constexpr const char* k_Fields =
        R"("m_Root": "#steps", "m_Length": 5, "m_SizeZ": 1, "m_OffesetPer": 0.25,
        "m_BoxCollider": "#span", "m_TemplatesData": {"BridgeOneStep": "templates/Step.json"})";

    // Slips the throw-away folder in after the builder's name: {"bridge", file} becomes {"bridge",
    // "--assets", folder, file}. A lone builder name is passed on unchanged, which the case
    // without template files uses.
    ToolRunResult Run(const std::vector<std::string>& i_Arguments) const
    {
        std::vector<std::string> arguments = i_Arguments;
        if (arguments.size() > 1)
            arguments.insert(arguments.begin() + 1, {"--assets", m_Folder.string()});
        // The views point into the strings of arguments, so they are made after the insertion,
        // which may move those strings, and arguments must live until RunTool returns.
        const std::vector<std::string_view> views(arguments.begin(), arguments.end());
        return RunTool(views);
    }

    Lumo::Testing::TemporaryFolder m_Assets{"lumo-bridge-tool"};
    fs::path m_Folder;
};

TEST_F(BridgeToolFolder, LaysThePlanksRefitsTheColliderAndKeepsTheRestOfTheFile)
{
    const fs::path file = Write("levels/Span.json", Span(k_Fields));
    const ToolRunResult first = Run({"bridge", file.string()});
    ASSERT_EQ(first.Code, ExitCode::Success) << (first.Problems.empty() ? "" : first.Problems.front());

    // The ordered variant keeps the keys as they stand in the file, which the key order check
    // below needs; plain json would sort them.
    const nlohmann::ordered_json level = nlohmann::ordered_json::parse(ReadText(file));
    EXPECT_EQ(level["children"][0],
              nlohmann::ordered_json::parse(R"({"name": "Marker", "position": [1, 2, 3]})"));
    const nlohmann::ordered_json& span = level["children"][1];
    std::vector<std::string> keys;
    for (const auto& [key, value] : span.items())
        keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"name", "id", "position", "rotation", "components", "children"}));
    EXPECT_EQ(span["components"][0]["fields"]["Size"], nlohmann::ordered_json::parse("[1.8, 0.2, 5.0]"));
    // The centre lies half the length along the bridge: 5 / 2 = 2.5.
    EXPECT_EQ(span["components"][0]["fields"]["Center"], nlohmann::ordered_json::parse("[0.0, 0.0, 2.5]"));

    const nlohmann::ordered_json& planks = span["children"][0]["children"];
    // The two old children are gone, or there would be six. Three gaps of 0.25 leave 4.25 of the 5
    // metres, and 4.25 / 4 is the plank length of 1.0625.
    ASSERT_EQ(planks.size(), 4u);
    for (std::size_t i = 0; i < planks.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(planks[i]["template"], "templates/Step.json");
        EXPECT_EQ(planks[i]["name"], "Step");
        EXPECT_FALSE(planks[i].contains("rotation")) << "planks share the bridge's turn";
        // Laid along the bridge's own forward axis, whatever way the bridge is turned.
        EXPECT_NEAR(planks[i]["position"][0].get<double>(), 0.0, 1e-5);
        EXPECT_NEAR(planks[i]["position"][1].get<double>(), 0.0, 1e-5);
        // The spacing is plank plus gap, 1.0625 + 0.25 = 1.3125, so the planks lie at 0, 1.3125,
        // 2.625 and 3.9375. Adding one plank to the last position gives exactly 5.
        EXPECT_NEAR(planks[i]["position"][2].get<double>(), 1.3125 * static_cast<double>(i), 1e-5);
        EXPECT_EQ(planks[i]["scale"], nlohmann::ordered_json::parse("[1.8, 0.1, 1.0625]"));
    }

    const std::string written = ReadText(file);
    // Builds from the tool's own output this time, so the planks being replaced are those it has
    // just laid.
    const ToolRunResult second = Run({"bridge", file.string()});
    EXPECT_EQ(second.Code, ExitCode::Success);
    EXPECT_EQ(ReadText(file), written) << "a second build changes nothing";
    ASSERT_EQ(second.Lines.size(), 1u);
    EXPECT_NE(second.Lines.front().find("unchanged"), std::string::npos);
}

// Every refusal names what is wrong in one sentence and leaves the file as it was; a bad file
// among good ones does not stop the good ones.
TEST_F(BridgeToolFolder, RefusesWhatItCannotBuildAndLeavesTheFileAlone)
{
    // Cut off in the middle, so it is not valid JSON.
    const fs::path broken = Write("templates/Broken.json", "{ \"name\": \"Broken\", ");
    const fs::path plain =
        Write("templates/Plain.json", R"({"name": "Plain", "children": [{"name": "Child"}]})");
    // Leaves out m_Root, while the next file leaves out m_TemplatesData; each refusal has to name
    // its own missing field.
    const fs::path rootless =
        Write("templates/Rootless.json",
              Span(R"("m_Length": 5, "m_TemplatesData": {"BridgeOneStep": "templates/Step.json"})"));
    const fs::path stepless = Write("templates/Stepless.json", Span(R"("m_Root": "#steps", "m_Length": 5)"));
    const fs::path good = Write("templates/Good.json", Span(k_Fields));
    // A second temporary folder, so the template in it is well formed but lies outside the assets
    // folder in use.
    const Lumo::Testing::TemporaryFolder elsewhere("lumo-bridge-tool-outside");
    const fs::path outside = elsewhere.Path() / "Outside.json";
    std::ofstream(outside) << Span(k_Fields);

    struct Case
    {
        std::vector<std::string> Arguments;
        ExitCode Code;
        std::string Mentions;
    };
    // The first four are refused as bad command lines, even where they name the good file; the
    // rest fail on the file itself. The --assets case counts as given twice because Run adds one
    // of its own.
    const std::vector<Case> cases = {
        {{"plank", good.string()}, ExitCode::BadCommandLine, "no builder named 'plank'"},
        {{"bridge"}, ExitCode::BadCommandLine, "at least one template file"},
        {{"bridge", "--level", good.string()}, ExitCode::BadCommandLine, "'--level' is not an option"},
        {{"bridge", "--assets", "elsewhere", good.string()},
         ExitCode::BadCommandLine,
         "--assets is given twice"},
        {{"bridge", (m_Folder / "templates/Missing.json").string()}, ExitCode::JobFailed, "Missing.json"},
        {{"bridge", broken.string()}, ExitCode::JobFailed, "templates/Broken.json: $"},
        {{"bridge", outside.string()}, ExitCode::JobFailed, "not inside the assets folder"},
        {{"bridge", plain.string()}, ExitCode::JobFailed, "defines no Bridge"},
        {{"bridge", rootless.string()}, ExitCode::JobFailed, "fields.m_Root"},
        {{"bridge", stepless.string()}, ExitCode::JobFailed, "m_TemplatesData.BridgeOneStep"},
    };
    // The order matters further down, where before[0] is the broken file and before[4] the good
    // one.
    const std::vector<fs::path> files = {broken, plain, rootless, stepless, good, outside};
    std::vector<std::string> before;
    for (const fs::path& file : files)
        before.push_back(ReadText(file));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Arguments.back());
        const ToolRunResult result = Run(c.Arguments);
        EXPECT_EQ(result.Code, c.Code);
        // Fatal because the next line reads the first problem.
        ASSERT_EQ(result.Problems.size(), 1u);
        EXPECT_NE(result.Problems.front().find(c.Mentions), std::string::npos) << result.Problems.front();
        EXPECT_TRUE(result.Lines.empty());
    }
    // Checked after all the cases, so a write by any of them would show.
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(ReadText(files[i]), before[i]) << files[i].string();

    // The broken file comes first, so the good one is reached only if the tool carries on after a
    // failure. The exit code still reports that failure, with one problem for the bad file and one
    // line for the good one.
    const ToolRunResult mixed = Run({"bridge", broken.string(), good.string()});
    EXPECT_EQ(mixed.Code, ExitCode::JobFailed);
    EXPECT_EQ(mixed.Problems.size(), 1u);
    EXPECT_EQ(mixed.Lines.size(), 1u);
    EXPECT_EQ(ReadText(broken), before[0]);
    EXPECT_NE(ReadText(good), before[4]) << "the good file is still built";
}

} // namespace
} // namespace Lumo::App::Tool
