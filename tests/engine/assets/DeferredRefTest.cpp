/*
 * Exercises template references that stay unloaded until first use: reading JSON checks and keeps
 * the path, and the first call for the asset loads it. The fixture writes files into an asset
 * folder, reads a Catalogue against that folder's database, and then asks the database what it
 * contains or the reference what it answers. Checks that something is still unloaded must
 * therefore come before the first Get, Prototype or Shared call. Failures show up in two places,
 * as problems returned by a read and as lines caught from the log when a reference is used later.
 */
#include "engine/assets/DeferredRef.h"

#include "engine/assets/AssetValidator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/JsonFields.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/assets/AssetFolder.h"
#include "tests/engine/assets/TestComponents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Lumo::Engine::Tests
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// A catalogue of templates, most of which a run never touches.
struct Catalogue
{
    // The validation test writes its catalogue at this same path, and the problems it expects are
    // reported under it.
    static constexpr std::string_view ConfigPath = "config/Catalogue.json";
    DeferredRef<TemplateRef<Mover>> m_First;
    std::vector<DeferredRef<TemplateRef<Mover>>> m_Others;

    // The strings are both the JSON keys and the field part of a problem's path, as in
    // $.m_Others[1], so renaming one changes the test data and the expected messages alike.
    void Reflect(Reflector& io_Reflector)
    {
        io_Reflector.Field("m_First", m_First);
        io_Reflector.Field("m_Others", m_Others);
    }
};

// A component naming a template it may never launch.
class Launcher : public Component
{
public:
    DeferredRef<TemplateRef<Mover>> m_Next;

    void Reflect(Reflector& io_Reflector) { io_Reflector.Field("m_Next", m_Next); }
};

// Flattens each problem to one line and keeps their order, so a matcher can check file, field
// path, message and sequence together.
std::vector<std::string> ProblemTexts(const std::vector<AssetProblem>& i_Problems)
{
    std::vector<std::string> texts;
    for (const AssetProblem& problem : i_Problems)
        texts.push_back(problem.ToString());
    return texts;
}

// Takes over the log's sink for its own lifetime and keeps the error lines. The sink holds a
// pointer to this object, so the object must stay where it is, which is why copying is deleted;
// that also rules out an implicit move.
class CapturedErrors
{
public:
    CapturedErrors()
    {
        Log::SetSink(
            [this](const LogLevel i_Level, const std::string_view i_Line)
            {
                // Lower levels are dropped so that exact line counts stay meaningful; emplace_back
                // makes an owned string from the view.
                if (i_Level == LogLevel::Error)
                    m_Lines.emplace_back(i_Line);
            });
    }
    // Detaches the sink before m_Lines is destroyed. It leaves an empty sink and not whichever one
    // was set earlier, so two of these must not be nested.
    ~CapturedErrors() { Log::SetSink({}); }
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;

    const std::vector<std::string>& Lines() const { return m_Lines; }

private:
    std::vector<std::string> m_Lines;
};

// The root carries a Mover, which is what a TemplateRef<Mover> demands; Plain.json in the tests
// below lacks one and does not fit.
constexpr std::string_view k_MoverTemplate = R"({"name": "M", "components": [{"type": "Mover"}]})";

class DeferredRefTest : public ::testing::Test
{
protected:
    DeferredRefTest() { RegisterTestComponents(); }

    // "c.json" is only the source name shown in problems; no such file is written. Passing the
    // database lets paths be checked now and loaded later.
    std::vector<AssetProblem> Read(Catalogue& io_Catalogue, std::string_view i_Json)
    {
        return JsonFields::ReadRecord(io_Catalogue, i_Json, "c.json", &m_Folder.Assets());
    }

    AssetFolder m_Folder;
};

TEST_F(DeferredRefTest, ReadingLeavesTheFileUnloadedAndTheFirstUseLoadsItOnceForEveryCopy)
{
    m_Folder.Write("levels/A.json", k_MoverTemplate);
    m_Folder.Write("levels/B.json", k_MoverTemplate);
    Catalogue catalogue;
    // The "./" step is dropped when the path is kept, so m_Others[0] answers "levels/B.json". The
    // null element becomes an empty reference, which gives null and adds no problem.
    ASSERT_THAT(Read(catalogue, R"({"m_First": "levels/A.json", "m_Others": ["levels/./B.json", null]})"),
                IsEmpty());
    EXPECT_FALSE(m_Folder.Assets().Contains("levels/A.json"));
    EXPECT_FALSE(m_Folder.Assets().Contains("levels/B.json"));
    EXPECT_EQ(catalogue.m_Others[0].Path(), "levels/B.json");
    EXPECT_TRUE(catalogue.m_Others[1].IsEmpty());
    EXPECT_EQ(catalogue.m_Others[1].Get(), nullptr);

    // Copied before the first use, so the copy is itself still unloaded and has to find the asset
    // that the original loads on the next line.
    const Catalogue copy = catalogue;
    ASSERT_NE(catalogue.m_First.Prototype(), nullptr);
    EXPECT_TRUE(m_Folder.Assets().Contains("levels/A.json"));
    EXPECT_FALSE(m_Folder.Assets().Contains("levels/B.json")) << "only the used reference loads";

    // A broken file now would fail a second load: the copy must answer the asset already loaded.
    m_Folder.Write("levels/A.json", "{");
    EXPECT_EQ(copy.m_First.Get(), catalogue.m_First.Get());
    EXPECT_EQ(copy.m_First.Shared(), catalogue.m_First.Shared());
    EXPECT_THAT(m_Folder.Assets().Problems(), IsEmpty());
}

TEST_F(DeferredRefTest, AnAssetTheDatabaseHoldsAlreadyBindsAtOnce)
{
    m_Folder.Write("levels/A.json", k_MoverTemplate);
    // With the asset loaded beforehand, the read can bind to it directly, so Pending() has nothing
    // left to report.
    const std::shared_ptr<Template> loaded = m_Folder.Assets().LoadTemplate("levels/A.json");
    ASSERT_NE(loaded, nullptr);
    Catalogue catalogue;
    ASSERT_THAT(Read(catalogue, R"({"m_First": "levels/A.json"})"), IsEmpty());
    EXPECT_EQ(catalogue.m_First.Pending(), nullptr);
    EXPECT_EQ(catalogue.m_First.Shared(), loaded);
}

TEST_F(DeferredRefTest, ReadingRefusesWhatCouldNeverLoadNamingTheFileAndField)
{
    m_Folder.Write("levels/A.json", k_MoverTemplate);
    struct Case
    {
        std::string_view Json;
        std::string_view Problem;
    };
    // Each text has one fault and yields one problem. In the second, element 0 is good and
    // "levels" is a folder, which counts as no such file, so the problem names index 1.
    const Case cases[] = {
        {R"({"m_First": "levels/None.json"})",
         "c.json: $.m_First: the template 'levels/None.json' could not be loaded: there is no such file"},
        {R"({"m_Others": ["levels/A.json", "levels"]})",
         "c.json: $.m_Others[1]: the template 'levels' could not be loaded: there is no such file"},
        {R"({"m_First": "../levels/A.json"})",
         "c.json: $.m_First: expected a relative path inside the assets folder"},
        {R"({"m_First": 3})", "c.json: $.m_First: expected the path of a template in the assets folder"},
    };
    for (const Case& test : cases)
    {
        Catalogue catalogue;
        EXPECT_THAT(ProblemTexts(Read(catalogue, test.Json)), ElementsAre(StartsWith(test.Problem)))
            << test.Json;
        // Matters most for the second case, where a valid path sits beside the bad one and still
        // must not be loaded.
        EXPECT_FALSE(m_Folder.Assets().Contains("levels/A.json")) << test.Json;
    }
}

TEST_F(DeferredRefTest, AFailureAtFirstUseAnswersNullAndIsLoggedOnceUnderTheFieldThatNamedIt)
{
    // Two kinds of failure: Plain.json is a sound template whose root lacks a Mover, while
    // Broken.json has a number for its name and cannot be loaded at all.
    m_Folder.Write("levels/Plain.json", R"({"name": "Plain"})");
    m_Folder.Write("levels/Broken.json", R"({"name": 3})");
    m_Folder.Assets().SetLogsProblems(true);
    Catalogue catalogue;
    ASSERT_THAT(Read(catalogue, R"({"m_First": "levels/Plain.json", "m_Others": ["levels/Broken.json"]})"),
                IsEmpty());

    // Installed after the read, so only what first use reports is caught.
    const CapturedErrors errors;
    // Each reference is asked twice, and the second call must answer null without another line.
    // That leaves three lines: one for Plain.json, and two for Broken.json, its own fault and the
    // field that named it.
    EXPECT_EQ(catalogue.m_First.Get(), nullptr);
    EXPECT_EQ(catalogue.m_First.Prototype(), nullptr);
    EXPECT_EQ(catalogue.m_Others[0].Get(), nullptr);
    EXPECT_EQ(catalogue.m_Others[0].Get(), nullptr);
    EXPECT_THAT(errors.Lines(),
                ElementsAre("c.json: $.m_First: expected a template whose root has a Mover, but "
                            "'levels/Plain.json' does not fit",
                            StartsWith("levels/Broken.json: $.name: "),
                            "c.json: $.m_Others[0]: the template 'levels/Broken.json' could not be loaded"));
    EXPECT_EQ(m_Folder.Assets().Problems().size(), errors.Lines().size());
}

TEST_F(DeferredRefTest, ACopyOfAnUnusedReferenceStaysDeferred)
{
    // The name has to match the "type" in t.json and be registered before that file is loaded.
    ComponentRegistry::Register<Launcher>("Launcher");
    m_Folder.Write("levels/A.json", k_MoverTemplate);
    m_Folder.Write("t.json",
                   R"({"components": [{"type": "Launcher", "fields": {"m_Next": "levels/A.json"}}]})");
    const std::shared_ptr<Template> launcher = m_Folder.Assets().LoadTemplate("t.json");
    ASSERT_NE(launcher, nullptr);

    Engine engine;
    GameObject* const copy = Instantiate(*launcher, engine.GetScene());
    ASSERT_NE(copy, nullptr);
    const Launcher* const component = copy->GetComponent<Launcher>();
    ASSERT_NE(component, nullptr);
    // Neither loading the outer template nor copying it has touched the file that m_Next names.
    EXPECT_FALSE(m_Folder.Assets().Contains("levels/A.json"));
    EXPECT_EQ(component->m_Next.Path(), "levels/A.json");
    ASSERT_NE(component->m_Next.Prototype(), nullptr);
    // The copy was used first; the template's own component must then answer the same asset.
    EXPECT_EQ(component->m_Next.Get(), launcher->Root()->GetComponent<Launcher>()->m_Next.Get());
}

TEST_F(DeferredRefTest, AFirstUseAfterTheDatabaseHasGoneAnswersNull)
{
    m_Folder.Write("levels/A.json", k_MoverTemplate);
    Catalogue catalogue;
    ASSERT_THAT(Read(catalogue, R"({"m_First": "levels/A.json"})"), IsEmpty());
    // Placed between the read and the first use, so the reference still knows its path but the
    // database it was read with no longer exists.
    m_Folder.Reopen();

    const CapturedErrors errors;
    EXPECT_EQ(catalogue.m_First.Get(), nullptr);
    ASSERT_EQ(errors.Lines().size(), 1u);
    EXPECT_THAT(errors.Lines()[0], HasSubstr("levels/A.json"));
    EXPECT_THAT(errors.Lines()[0], HasSubstr("database has gone"));
}

TEST_F(DeferredRefTest, ValidationLoadsAndChecksEveryDeferredReference)
{
    // Ties Catalogue to its ConfigPath, so that validating the folder reads that file and follows
    // its references.
    ConfigAsset<Catalogue>::Register();
    m_Folder.Write("levels/A.json", k_MoverTemplate);
    m_Folder.Write("levels/Plain.json", R"({"name": "Plain"})");
    m_Folder.Write("config/Catalogue.json", R"({"m_First": "levels/A.json", "m_Others": ["levels/A.json"]})");
    EXPECT_THAT(ValidateAssets(m_Folder.Path()).Problems, IsEmpty());

    // The broken template lies outside any registered place: only the reference reaches it.
    m_Folder.Write("stray/Broken.json", R"({"name": 3})");
    m_Folder.Write("config/Catalogue.json",
                   R"({"m_First": "levels/A.json", "m_Others": ["levels/Plain.json", "stray/Broken.json"]})");
    // Plain.json was in the folder during the first run without a problem, so its one line here is
    // about the field that expects a Mover. Broken.json gives two lines, its own and the field's.
    const AssetValidation broken = ValidateAssets(m_Folder.Path());
    EXPECT_THAT(
        ProblemTexts(broken.Problems),
        ElementsAre("config/Catalogue.json: $.m_Others[0]: expected a template whose root has a Mover, "
                    "but 'levels/Plain.json' does not fit",
                    StartsWith("stray/Broken.json: $.name: "),
                    "config/Catalogue.json: $.m_Others[1]: the template 'stray/Broken.json' could not "
                    "be loaded"));
}

} // namespace
} // namespace Lumo::Engine::Tests
