/*
 * Exercises the asset database through real files in a temporary folder: configuration singletons,
 * custom loaders, path rules, the tag and layer table, and validation of a whole folder. Most
 * tests write files, load them and then compare the database's problem list as text. Problems stay
 * with a database, so a test that wants a clean list or changed file contents reopens the folder
 * first. The fixture's folder also serves as the main database, which is where the singletons
 * look.
 */
#include "engine/assets/ConfigAsset.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetLoaders.h"
#include "engine/assets/AssetValidator.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/TagsAndLayers.h"
#include "tests/engine/assets/AssetFolder.h"
#include "tests/engine/assets/TestComponents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::StartsWith;

// Turns problems into plain strings, so that the matchers can compare whole messages or just their
// beginnings.
std::vector<std::string> ProblemTexts(const std::vector<AssetProblem>& i_Problems)
{
    std::vector<std::string> texts;
    for (const AssetProblem& problem : i_Problems)
        texts.push_back(problem.ToString());
    return texts;
}

// A kind of asset that is not a JSON record: it needs a registered loader.
struct Blob
{
    std::string Text;
};

// A kind nobody registers a loader for.
struct Opaque
{
};

// One reference for each situation: a kind with a loader, a kind without one, and its own kind,
// which allows chains and cycles.
struct NeedsAssets
{
    AssetRef<Blob> Text;
    AssetRef<Opaque> Other;
    AssetRef<NeedsAssets> Next;
    void Reflect(Reflector& io_Reflector)
    {
        // The key in the JSON is "Blob" although the member is Text, and problem paths use the
        // key, as in "$.Blob".
        io_Reflector.Field("Blob", Text);
        io_Reflector.Field("Other", Other);
        io_Reflector.Field("Next", Next);
    }
};

void RegisterBlobLoader()
{
    AssetLoaders::Register<Blob>("blob",
                                 [](AssetLoadContext& io_Context) -> std::shared_ptr<Blob>
                                 {
                                     std::optional<std::string> text = io_Context.ReadText();
                                     // Returns without calling Fail: for a missing file the
                                     // expected list holds a single problem for that path, so a
                                     // second report here would break it.
                                     if (!text)
                                         return nullptr;
                                     if (text->empty())
                                     {
                                         // The file could be read but its content is refused, so
                                         // the loader has to name the reason itself before
                                         // returning null.
                                         io_Context.Fail("$", "expected some text");
                                         return nullptr;
                                     }
                                     return std::make_shared<Blob>(Blob{std::move(*text)});
                                 });
}

class ConfigAssetTest : public ::testing::Test
{
protected:
    // Members are built before this body runs, so m_Folder and its main database already exist
    // when the kinds are registered.
    ConfigAssetTest()
    {
        RegisterTestComponents();
        RegisterBlobLoader();
    }
    AssetFolder m_Folder;
};

TEST_F(ConfigAssetTest, TheSingletonLoadsOnceOverTheDeclaredDefaults)
{
    // The key "gun" comes twice, with 1 and then 3; the later value wins, so two entries remain.
    // Lives and Name are left out and keep their declared defaults.
    m_Folder.Write("config/Settings.json",
                   R"({"Speed": 4.5, "Prices": {"keys": ["gun", "hat", "gun"], "values": [1, 2, 3]}})");
    Settings* const settings = ConfigAsset<Settings>::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->Speed, 4.5f);
    EXPECT_EQ(settings->Lives, 2);
    EXPECT_EQ(settings->Name, "default");
    EXPECT_THAT(settings->Prices, ElementsAre(Pair("gun", 3), Pair("hat", 2)));
    EXPECT_EQ(ConfigAsset<Settings>::Instance(), settings);
    // Loading by path gives the very same object, so the singleton and the database share one
    // instance.
    EXPECT_EQ(m_Folder.Assets().Load<Settings>("config/Settings.json").get(), settings);

    // Another main database (another test, a reload) has its own instance.
    m_Folder.Write("config/Settings.json", R"({"Lives": 9})");
    // Replaces the database that settings came from, so the checks below ask for the instance
    // again and do not use the old pointer. Speed is back at its default of 3, as the new file
    // does not set it and the earlier 4.5 is not carried over.
    m_Folder.Reopen();
    ASSERT_NE(ConfigAsset<Settings>::Instance(), nullptr);
    EXPECT_EQ(ConfigAsset<Settings>::Instance()->Lives, 9);
    EXPECT_EQ(ConfigAsset<Settings>::Instance()->Speed, 3.0f);
}

TEST_F(ConfigAssetTest, AMissingOrBrokenConfigurationIsNullWithTheProblemKept)
{
    EXPECT_EQ(ConfigAsset<Settings>::Instance(), nullptr);
    EXPECT_THAT(ProblemTexts(m_Folder.Assets().Problems()),
                ElementsAre("config/Settings.json: $: expected a file here, but there is none"));

    // Min 5 is above Max 1. Speed is valid, yet the record as a whole is refused and no partly
    // filled object comes back.
    m_Folder.Write("config/Settings.json", R"({"Delay": {"Min": 5, "Max": 1}, "Speed": 1})");
    m_Folder.Reopen();
    EXPECT_EQ(ConfigAsset<Settings>::Instance(), nullptr);
    EXPECT_THAT(ProblemTexts(m_Folder.Assets().Problems()),
                ElementsAre("config/Settings.json: $.Delay: expected Min <= Max"));

    // Without a main database there is nowhere to look, and the answer is null again.
    AssetDatabase::SetMain(nullptr);
    EXPECT_EQ(ConfigAsset<Settings>::Instance(), nullptr);
}

TEST_F(ConfigAssetTest, RegisteredLoadersServeTheirKindAndTheirFailuresPropagate)
{
    m_Folder.Write("text/hello.txt", "hello");
    m_Folder.Write("text/empty.txt", "");
    // Both files name the same text, a.json directly and b.json through Next, which sets up the
    // sharing check below.
    m_Folder.Write("a.json", R"({"Blob": "text/hello.txt", "Next": "b.json"})");
    m_Folder.Write("b.json", R"({"Blob": "text/hello.txt"})");
    const std::shared_ptr<NeedsAssets> a = m_Folder.Assets().Load<NeedsAssets>("a.json");
    ASSERT_NE(a, nullptr);
    EXPECT_THAT(m_Folder.Assets().Problems(), IsEmpty());
    EXPECT_EQ(a->Text->Text, "hello");
    EXPECT_EQ(a->Next->Text.Get(), a->Text.Get()); // one load per path, shared

    // Problems are listed from the inside out: first the asset that failed, then the field that
    // referred to it. In the last case c.json names itself, which must end in a problem and not in
    // endless loading.
    const struct
    {
        const char* Text;
        std::vector<const char*> Problems;
    } cases[] = {
        {R"({"Blob": "text/empty.txt"})",
         {"text/empty.txt: $: expected some text",
          "c.json: $.Blob: the blob 'text/empty.txt' could not be loaded"}},
        {R"({"Blob": "text/none.txt"})",
         {"text/none.txt: $: expected a file here, but there is none",
          "c.json: $.Blob: the blob 'text/none.txt' could not be loaded"}},
        {R"({"Other": "o.bin"})",
         {"o.bin: $: there is no loader for assets of type Opaque",
          "c.json: $.Other: the Opaque 'o.bin' could not be loaded"}},
        {R"({"Next": "c.json"})",
         {"c.json: $: this NeedsAssets refers to itself while loading",
          "c.json: $.Next: the NeedsAssets 'c.json' could not be loaded"}},
    };
    for (const auto& broken : cases)
    {
        // A folder for each case keeps the problem lists apart. It takes over as main database and
        // leaves none set when it goes, so the load goes through folder.Assets() and not through
        // the main one.
        AssetFolder folder;
        RegisterBlobLoader();
        folder.Write("text/empty.txt", "");
        folder.Write("c.json", broken.Text);
        EXPECT_EQ(folder.Assets().Load<NeedsAssets>("c.json"), nullptr) << broken.Text;
        EXPECT_THAT(ProblemTexts(folder.Assets().Problems()), testing::ElementsAreArray(broken.Problems))
            << broken.Text;
    }
}

TEST_F(ConfigAssetTest, PathsStayInsideTheFolder)
{
    // Pairs of a given path and its normal form. Single dots and doubled slashes are tidied away,
    // but ".." is refused even in config/../Settings.json, which would still end up inside the
    // folder.
    const std::pair<const char*, const char*> cases[] = {
        {"config/Settings.json", "config/Settings.json"},
        {"./config//Settings.json", "config/Settings.json"},
        {"config/./Settings.json", "config/Settings.json"},
        {"../secret.json", ""},
        {"config/../../secret.json", ""},
        {"config/../Settings.json", ""},
        {"/etc/passwd", ""},
        {"C:/secret.json", ""},
        {"config\\Settings.json", ""},
        {"", ""},
        {".", ""},
    };
    for (const auto& [path, normal] : cases)
        EXPECT_EQ(AssetDatabase::NormalisePath(path), normal) << path;

    // The problem names the path as it was asked for, since there is no normal form to show.
    EXPECT_EQ(m_Folder.Assets().Load<Settings>("../outside.json"), nullptr);
    EXPECT_THAT(ProblemTexts(m_Folder.Assets().Problems()),
                ElementsAre("../outside.json: $: expected a relative path inside the assets folder"));
}

TEST_F(ConfigAssetTest, OneFileIsOneKindOfAsset)
{
    m_Folder.Write("x.json", R"({"name": "X"})");
    // The order matters: the first load settles what kind the file is, and the later request for
    // another kind gets null and a problem.
    ASSERT_NE(m_Folder.Assets().LoadTemplate("x.json"), nullptr);
    EXPECT_EQ(m_Folder.Assets().Load<Settings>("x.json"), nullptr);
    EXPECT_THAT(ProblemTexts(m_Folder.Assets().Problems()),
                ElementsAre("x.json: $: expected a Settings, but the file is loaded as a template already"));
}

TEST_F(ConfigAssetTest, TheProjectTableNamesTagsAndLayers)
{
    const TagsAndLayers& table = *m_Folder.Assets().Tags();
    EXPECT_TRUE(table.HasTag("Bullet"));
    EXPECT_FALSE(table.HasTag("bullet"));
    EXPECT_EQ(table.LayerIndex("Ground"), 2);
    EXPECT_EQ(table.LayerName(4), "UI");
    EXPECT_EQ(table.LayerName(5), "");
    const std::string_view hits[] = {"Character", "Target"};
    // Character is layer 1 and Target layer 3, so the mask is 2 + 8 = 10.
    EXPECT_EQ(table.LayerMask(hits), (1u << 1) | (1u << 3));
    const std::string_view wrong[] = {"Character", "Water"};
    // One unknown name voids the whole mask; the bit for Character is not returned alone.
    EXPECT_EQ(table.LayerMask(wrong), std::nullopt);

    std::string many = R"({"Tags": ["Untagged"], "Layers": [)";
    // Builds L0 to L32, which is 33 names and so one more than the table accepts.
    for (int i = 0; i < 33; ++i)
        many += (i > 0 ? ", " : "") + ("\"L" + std::to_string(i) + "\"");
    many += "]}";
    const std::pair<std::string, const char*> broken[] = {
        {R"({"Tags": ["Player"], "Layers": ["Default"]})", "t: $: expected the tag 'Untagged' in Tags"},
        {R"({"Tags": ["Untagged", "A", "A"], "Layers": ["Default"]})",
         "t: $: expected each tag once, but 'A'"},
        {R"({"Tags": ["Untagged"], "Layers": ["Default", "Default"]})", "t: $: expected each layer once"},
        {R"({"Tags": ["Untagged"], "Layers": []})", "t: $: expected 1 to 32 layers, not 0"},
        {many, "t: $: expected 1 to 32 layers, not 33"},
    };
    for (const auto& [text, problem] : broken)
    {
        TagsAndLayers read;
        // Just the beginning of the text is compared, but there must be exactly one problem for
        // each broken table.
        EXPECT_THAT(ProblemTexts(JsonFields::ReadRecord(read, text, "t")), ElementsAre(StartsWith(problem)))
            << text;
    }
}

TEST_F(ConfigAssetTest, ValidationLoadsEveryPlacedFileAndNamesEachProblem)
{
    // Gives the settings file its registered place, so that validation knows which kind to load it
    // as.
    ConfigAsset<Settings>::Register();
    m_Folder.Write("config/Settings.json", R"({"Speed": 2})");
    m_Folder.Write("templates/Mover.json", R"({"name": "M", "components": [{"type": "Mover"}]})");
    m_Folder.Write(
        "templates/Uses.json",
        R"({"components": [{"type": "AllKinds", "fields": {"m_AnyTemplate": "ui/Widget.json"}}]})");
    m_Folder.Write("ui/Widget.json", R"({"name": "W"})"); // no place, but named by a template
    m_Folder.Write("README.md", "notes");
    // Not valid JSON, yet it appears neither among the problems nor in NotChecked: validation
    // passes over the hidden folder.
    m_Folder.Write(".hidden/junk.json", "{");

    AssetValidation clean = ValidateAssets(m_Folder.Path());
    EXPECT_THAT(clean.Problems, IsEmpty());
    EXPECT_EQ(clean.Checked, 5u); // the table, the config, two templates and the widget they name
    EXPECT_THAT(clean.NotChecked, ElementsAre("README.md"));

    m_Folder.Write("templates/Mover.json",
                   R"({"name": "M", "components": [{"type": "Mover", "fields": {"m_Speed": "x"}}]})");
    m_Folder.Write("config/Settings.json", R"({"Sped": 2})");
    // Unlike ui/Widget.json, this file is named by no template and lies in no registered place, so
    // it counts as a problem, while README.md was merely listed as not checked.
    m_Folder.Write("stray/Thing.json", "{}");
    AssetValidation broken = ValidateAssets(m_Folder.Path());
    // The matcher fixes the order as well: config, templates, stray. One broken file does not keep
    // the others from being checked.
    EXPECT_THAT(
        ProblemTexts(broken.Problems),
        ElementsAre(StartsWith("config/Settings.json: $.Sped: unknown field 'Sped'"),
                    R"(templates/Mover.json: $.components[0].fields.m_Speed: expected a number, not "x")",
                    StartsWith("stray/Thing.json: $: expected this file in a place a kind of asset is "
                               "registered for")));
}

} // namespace
} // namespace Lumo::Engine::Tests
