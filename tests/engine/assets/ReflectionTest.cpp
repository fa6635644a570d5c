/*
 * Tests how reflected fields are read from JSON text and written back, for components, for plain
 * records and for enum names. Component tests call Read, which parses into a live AllKinds; the
 * small tree around it gives references such as "Body" something to resolve to, and the asset
 * folder supplies files for asset paths. Success is an empty problem list followed by checks of
 * the fields. Failure is judged by the problem's text, made of the source, the path from $ and the
 * message.
 */
#include "engine/assets/EaseNames.h"
#include "engine/assets/JsonFields.h"
#include "engine/core/Scene.h"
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
using ::testing::SizeIs;
using ::testing::StartsWith;

// One line per problem in the order reported, so tests can match source, path and message at once.
std::vector<std::string> Texts(const std::vector<AssetProblem>& i_Problems)
{
    std::vector<std::string> texts;
    for (const AssetProblem& problem : i_Problems)
        texts.push_back(problem.ToString());
    return texts;
}

// A live AllKinds on "Root", with a Mover on "Root/Body", fields read and written as text.
class ReflectionTest : public ::testing::Test
{
protected:
    ReflectionTest()
    {
        RegisterTestComponents();
        // Both values differ from a fresh Settings, whose name is "default" and speed 3, so a
        // loaded asset cannot be mistaken for a default one.
        m_Folder.Write("config/Settings.json", R"({"Name": "shared", "Speed": 9})");
    }

    AssetFolder m_Folder;
    Scene m_Scene;
    // Members are initialised in declaration order, and each reference here uses what was made
    // above it, so the order has to stay.
    GameObject& m_Root = m_Scene.CreateGameObject("Root");
    GameObject& m_Body = m_Scene.CreateGameObject("Body", &m_Root.GetTransform());
    Mover& m_BodyMover = m_Body.AddComponent<Mover>();
    AllKinds& m_All = m_Root.AddComponent<AllKinds>();

    // Reads into m_All with "<text>" as the source name in problems. Reference paths start at the
    // component's own object, so "Body" is the child of Root.
    std::vector<AssetProblem> Read(std::string_view i_Text)
    {
        return JsonFields::ReadComponent(m_All, i_Text, "<text>", &m_Folder.Assets());
    }
};

TEST_F(ReflectionTest, MissingFieldsKeepTheirDefaults)
{
    Settings settings;
    // Set by hand before the read, to show that an absent field keeps what the object holds at
    // that moment and is not reset to the type's default.
    settings.Prices = {{"gun", 5}};
    EXPECT_THAT(JsonFields::ReadRecord(settings, R"({"Speed": 5, "Delay": {"Max": 4}})"), IsEmpty());
    EXPECT_EQ(settings.Speed, 5.0f);
    // A nested record is filled in field by field: the text gives only Max, so Min stays 0.
    EXPECT_EQ(settings.Delay, (Range{0.0f, 4.0f}));
    EXPECT_EQ(settings.Name, "default");
    EXPECT_EQ(settings.Lives, 2);
    EXPECT_THAT(settings.Prices, ElementsAre(Pair("gun", 5)));

    ASSERT_THAT(Read("{}"), IsEmpty());
    EXPECT_EQ(m_All.m_Count, 7);
    EXPECT_EQ(m_All.m_Move, eMove::Jump);
    EXPECT_EQ(m_All.m_Weights, (std::array{0.1f, 0.2f, 0.3f}));
}

TEST_F(ReflectionTest, ReadsEveryFieldKind)
{
    // One text covers the kinds together. The count is the lowest 32-bit integer, to show that the
    // end of the range is accepted, and the settings path has a "./" that must be dropped.
    ASSERT_THAT(Read(R"({
        "m_Flag": true, "m_Count": -2147483648, "m_Ratio": 1.5, "m_Label": "héllo",
        "m_V2": [1, -2], "m_V3": [0.5, 0, 3], "m_V4": [1, 2, 3, 4],
        "m_Turn": [0, 90, 0], "m_Tint": "#ff800040", "m_Move": "Fly", "m_Side": "Right",
        "m_Range": {"Min": -1, "Max": 1}, "m_Numbers": [3, 1, 2], "m_Weights": [1, 2, 3],
        "m_Switches": [true, false, true], "m_Ranges": [{"Max": 2}, {"Min": 1, "Max": 5}],
        "m_ByName": {"keys": ["a", "b", "a"], "values": [1, 2, 3]},
        "m_ByMove": {"keys": ["Run", "Fly"], "values": [0.5, 2]},
        "m_ByNumber": {"keys": [10, -3], "values": ["ten", "minus three"]},
        "m_Object": "Body", "m_Node": "Body", "m_Mover": "Body", "m_Movers": ["Body", null],
        "m_Settings": "config/./Settings.json"})"),
                IsEmpty());
    EXPECT_TRUE(m_All.m_Flag);
    EXPECT_EQ(m_All.m_Count, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(m_All.m_Ratio, 1.5f);
    EXPECT_EQ(m_All.m_Label, "héllo");
    EXPECT_EQ(m_All.m_V2, glm::vec2(1, -2));
    EXPECT_EQ(m_All.m_V3, glm::vec3(0.5f, 0, 3));
    EXPECT_EQ(m_All.m_V4, glm::vec4(1, 2, 3, 4));
    const glm::vec3 turned = m_All.m_Turn * glm::vec3(0, 0, 1);
    EXPECT_NEAR(turned.x, 1.0f, 1e-5f); // a positive yaw turns +z toward +x
    EXPECT_NEAR(turned.z, 0.0f, 1e-5f);
    // The hex digits are read in pairs as red, green, blue and alpha: ff is 255 / 255, 80 is 128 /
    // 255, 00 is 0 and 40 is 64 / 255.
    EXPECT_EQ(m_All.m_Tint, Color(1.0f, 128.0f / 255.0f, 0.0f, 64.0f / 255.0f));
    EXPECT_EQ(m_All.m_Move, eMove::Fly);
    EXPECT_EQ(m_All.m_Side, Holder::eSide::Right);
    EXPECT_EQ(m_All.m_Range, (Range{-1, 1}));
    EXPECT_THAT(m_All.m_Numbers, ElementsAre(3, 1, 2));
    EXPECT_EQ(m_All.m_Weights, (std::array{1.0f, 2.0f, 3.0f}));
    EXPECT_THAT(m_All.m_Switches, ElementsAre(true, false, true));
    // The first element names only Max, so it keeps the default Min of 0.
    EXPECT_THAT(m_All.m_Ranges, ElementsAre(Range{0, 2}, Range{1, 5}));
    // Dictionaries are two parallel lists; a repeated key keeps the later value.
    EXPECT_THAT(m_All.m_ByName, ElementsAre(Pair("a", 3), Pair("b", 2)));
    EXPECT_EQ(m_All.m_ByMove, (std::unordered_map<eMove, float>{{eMove::Run, 0.5f}, {eMove::Fly, 2.0f}}));
    // Entries come out by key, -3 before 10, although the text lists 10 first.
    EXPECT_THAT(m_All.m_ByNumber, ElementsAre(Pair(-3, "minus three"), Pair(10, "ten")));
    // The same text "Body" gives an object, its transform or its Mover, depending on the type of
    // the field.
    EXPECT_EQ(m_All.m_Object.Get(), &m_Body);
    EXPECT_EQ(m_All.m_Node.Get(), &m_Body.GetTransform());
    EXPECT_EQ(m_All.m_Mover.Get(), &m_BodyMover);
    EXPECT_THAT(m_All.m_Movers, ElementsAre(Ref<Mover>(m_BodyMover), Ref<Mover>()));
    ASSERT_NE(m_All.m_Settings.Get(), nullptr);
    EXPECT_EQ(m_All.m_Settings.Path(), "config/Settings.json");
    EXPECT_EQ(m_All.m_Settings->Name, "shared");
    // The field shares the instance that the database hands out and does not hold a copy of its
    // own.
    EXPECT_EQ(m_All.m_Settings.Get(), m_Folder.Assets().Load<Settings>("config/Settings.json").get());
}

TEST_F(ReflectionTest, WritesWhatItReadsBack)
{
    // 0.1 has no exact binary form and the rotation passes through Euler angles, so these are the
    // values most likely to change on the way out and back.
    ASSERT_THAT(Read(R"({"m_Ratio": 0.1, "m_Turn": [10, 20, 30], "m_Tint": [0.2, 0.4, 0.6],
        "m_Move": "Run", "m_ByMove": {"keys": ["Fly"], "values": [3]}, "m_Switches": [false, true],
        "m_Mover": "Body", "m_Settings": "config/Settings.json"})"),
                IsEmpty());
    const std::string written = JsonFields::WriteComponent(m_All);
    // The comma is part of the match: it proves the number was written as 0.1 and not as the
    // longer expansion of the nearest float.
    EXPECT_THAT(written, testing::HasSubstr("\"m_Ratio\": 0.1,"));
    EXPECT_THAT(written, testing::HasSubstr("\"m_Move\": \"Run\""));
    EXPECT_THAT(written, testing::HasSubstr("\"m_Mover\": \"Body\""));

    // Added to the same object, so that the written path "Body" leads to the same Mover.
    AllKinds& other = m_Root.AddComponent<AllKinds>();
    ASSERT_THAT(JsonFields::ReadComponent(other, written, "<written>", &m_Folder.Assets()), IsEmpty());
    // Comparing the texts covers all the written fields at once, without naming them.
    EXPECT_EQ(JsonFields::WriteComponent(other), written);
    EXPECT_EQ(other.m_Mover.Get(), &m_BodyMover);
    EXPECT_EQ(other.m_Settings.Get(), m_All.m_Settings.Get());
    // Rotations are compared by what they do to a vector, within a tolerance, because converting
    // to angles and back does not reproduce the components bit for bit.
    EXPECT_LT(glm::length(other.m_Turn * glm::vec3(1, 2, 3) - m_All.m_Turn * glm::vec3(1, 2, 3)), 1e-4f);

    Settings settings;
    settings.Prices = {{"b", 2}, {"a", 1}};
    // Both numbers are exact in binary, so plain equality is enough further down.
    settings.Delay = {0.5f, 0.75f};
    Settings copy;
    ASSERT_THAT(JsonFields::ReadRecord(copy, JsonFields::WriteRecord(settings)), IsEmpty());
    EXPECT_EQ(copy.Prices, settings.Prices);
    EXPECT_EQ(copy.Delay, settings.Delay);
}

TEST_F(ReflectionTest, ReadsColoursAsFloatsOrHex)
{
    // Together these show that hex digits may be in either case, that a missing alpha means
    // opaque, and that a list may hold three or four numbers.
    const std::pair<const char*, Color> cases[] = {
        {R"("#ff0000")", Color(1, 0, 0, 1)},
        {R"("#00FF0080")", Color(0, 1, 0, 128.0f / 255.0f)},
        {"[0.25, 0.5, 0.75]", Color(0.25f, 0.5f, 0.75f, 1)},
        {"[0, 0, 0, 0]", Color::Clear()},
    };
    for (const auto& [text, expected] : cases)
    {
        // White is not expected by any of the cases, so a read that left the field alone would
        // fail.
        m_All.m_Tint = Color::White();
        EXPECT_THAT(Read(std::string(R"({"m_Tint": )") + text + "}"), IsEmpty()) << text;
        EXPECT_EQ(m_All.m_Tint, expected) << text;
    }
}

// Pairs a faulty text with the report it must give. Because the match is on the start, a message
// can go on, for example with the list of known fields.
struct BrokenCase
{
    const char* Text;
    const char* Problem; // the start of the one problem expected
};

// Each text must give exactly one problem, so a single fault may not set off follow-up reports. A
// fault deep inside a value is reported at its own place, as in $.m_Ranges[1].Min, and not at the
// outer field.
TEST_F(ReflectionTest, BrokenFieldsNameThePathAndWhatWasExpected)
{
    // Some numbers sit just outside a type: 3000000000 is above the 32-bit limit, and 1e39 is
    // above the largest float, about 3.4e38. Syntax errors are reported at $ with a position: in
    // {"m_Flag": tru} column 15 is the closing brace, where the word breaks off. A key repeated in
    // an object is refused, unlike a repeated entry in a dictionary's "keys" list, where the later
    // value wins.
    const BrokenCase cases[] = {
        {R"({"m_Flag": 1})", "<text>: $.m_Flag: expected true or false, not 1"},
        {R"({"m_Count": 2.5})", "<text>: $.m_Count: expected a whole number, not 2.5"},
        {R"({"m_Count": 3000000000})",
         "<text>: $.m_Count: expected a whole number from -2147483648 to 2147483647, not 3000000000"},
        {R"({"m_Ratio": "fast"})", R"(<text>: $.m_Ratio: expected a number, not "fast")"},
        {R"({"m_Ratio": 1e39})", "<text>: $.m_Ratio: expected a number that fits a float"},
        {R"({"m_Label": null})", "<text>: $.m_Label: expected a string, not null"},
        {R"({"m_V3": [1, 2]})", "<text>: $.m_V3: expected a list of 3 numbers, not a list of 2"},
        {R"({"m_V2": [1, "y"]})", R"(<text>: $.m_V2: expected a list of 2 numbers, but element 1 is "y")"},
        {R"({"m_Turn": {"y": 90}})",
         "<text>: $.m_Turn: expected a list of 3 numbers, not an object (Euler angles"},
        {R"({"m_Tint": "#12345"})", "<text>: $.m_Tint: expected a colour"},
        {R"({"m_Tint": "#gg0000"})", "<text>: $.m_Tint: expected a colour"},
        {R"({"m_Tint": [1, 1]})", "<text>: $.m_Tint: expected a colour"},
        {R"({"m_Move": "Walk"})", R"(<text>: $.m_Move: expected one of Run, Jump, Fly (eMove), not "Walk")"},
        {R"({"m_Move": 1})", "<text>: $.m_Move: expected one of Run, Jump, Fly (eMove), not 1"},
        {R"({"m_Side": "Up"})", R"(<text>: $.m_Side: expected one of Left, Right (Holder::eSide), not "Up")"},
        {R"({"m_Range": {"Min": 2, "Max": 1}})", "<text>: $.m_Range: expected Min <= Max"},
        {R"({"m_Range": {"Mid": 1}})",
         "<text>: $.m_Range.Mid: unknown field 'Mid' (expected one of Min, Max)"},
        {R"({"m_Range": 3})", "<text>: $.m_Range: expected an object of fields, not 3"},
        {R"({"m_Numbers": 3})", "<text>: $.m_Numbers: expected a list, not 3"},
        {R"({"m_Weights": [1, 2]})", "<text>: $.m_Weights: expected a list of exactly 3, not a list of 2"},
        {R"({"m_Ranges": [{}, {"Min": "a"}]})", R"(<text>: $.m_Ranges[1].Min: expected a number, not "a")"},
        {R"({"m_ByName": {"keys": ["a", "b"], "values": [1]}})",
         "<text>: $.m_ByName: expected as many values as keys"},
        {R"({"m_ByName": {"keys": ["a"]}})", "<text>: $.m_ByName: expected as many values as keys"},
        {R"({"m_ByMove": {"keys": ["Swim"], "values": [1]}})",
         R"(<text>: $.m_ByMove.keys[0]: expected one of Run, Jump, Fly (eMove), not "Swim")"},
        {R"({"m_Mover": "Nowhere"})", "<text>: $.m_Mover: expected a path below 'Root', not 'Nowhere'"},
        {R"({"m_Mover": "."})", "<text>: $.m_Mover: the object at '.' has no fitting component"},
        {R"({"m_Mover": 5})",
         R"(<text>: $.m_Mover: expected a reference ("#id", a path from the root, or null), not 5)"},
        {R"({"m_Settings": "../outside.json"})",
         R"(<text>: $.m_Settings: expected a relative path inside the assets folder, not "../outside.json")"},
        {R"({"m_Settings": "/etc/passwd"})",
         "<text>: $.m_Settings: expected a relative path inside the assets folder"},
        {R"({"m_Settings": "config/Missing.json"})",
         "<text>: $.m_Settings: the Settings 'config/Missing.json' could not be loaded"},
        {R"({"m_MoverTemplate": 1})", "<text>: $.m_MoverTemplate: expected the path of a template"},
        {R"({"m_Unknown": 1})",
         "<text>: $.m_Unknown: unknown field 'm_Unknown' (expected one of m_Flag, m_Count,"},
        {"[1]", "<text>: $: expected an object of fields, not a list of 1"},
        {R"({"m_Flag": true, "m_Flag": false})", "<text>: $.m_Flag: expected each key once in an object"},
        {R"({"m_Ranges": [{}, {"Min": 1, "Min": 2}]})", "<text>: $.m_Ranges[1].Min: expected each key once"},
        {R"({"m_Flag": tru})",
         "<text>: $: not valid JSON at line 1, column 15: syntax error while parsing value"},
        {"{\n  \"m_Count\": 1,\n}", "<text>: $: not valid JSON at line 3, column 1"},
        {"", "<text>: $: not valid JSON at line 1, column 1"},
    };
    // The cases share one m_All without a reset, which works because a failed read leaves the
    // component as it was.
    for (const BrokenCase& broken : cases)
    {
        const std::vector<AssetProblem> problems = Read(broken.Text);
        EXPECT_THAT(Texts(problems), ElementsAre(StartsWith(broken.Problem))) << broken.Text;
    }
}

TEST_F(ReflectionTest, AFailedReadChangesNothingAndReportsEveryProblem)
{
    // Good and bad fields alternate, so neither stopping at the first problem nor applying the
    // good fields on the way would pass. The two problems come in the order of the text.
    const std::vector<AssetProblem> problems =
        Read(R"({"m_Count": 99, "m_Flag": 1, "m_Numbers": [1, 2], "m_Mover": "Body", "m_Label": 3})");
    EXPECT_THAT(Texts(problems),
                ElementsAre(StartsWith("<text>: $.m_Flag:"), StartsWith("<text>: $.m_Label:")));
    // The default of 7 is still there, although 99 was valid and came before the first fault.
    EXPECT_EQ(m_All.m_Count, 7);
    EXPECT_THAT(m_All.m_Numbers, IsEmpty());
    EXPECT_TRUE(m_All.m_Mover.IsNull());

    Settings settings;
    // Compares whole problems and not their texts, and gives a source name, which takes the place
    // of "<text>".
    EXPECT_THAT(
        JsonFields::ReadRecord(settings, R"({"Speed": 8, "Lives": "many"})", "settings.json"),
        ElementsAre(AssetProblem{"settings.json", "$.Lives", R"(expected a whole number, not "many")"}));
    // Speed was valid and read before the fault in Lives, yet it keeps its default of 3: records
    // are all or nothing as well.
    EXPECT_EQ(settings.Speed, 3.0f);
}

TEST_F(ReflectionTest, ConfigurationRecordsCannotPointAtObjectsNorLoadAssetsWithoutAFolder)
{
    // One field needs an object tree and the other an asset database. The calls below supply
    // neither, so each field gets its own problem.
    struct WithReference
    {
        Ref<GameObject> Target;
        AssetRef<Settings> More;
        void Reflect(Reflector& io_Reflector)
        {
            io_Reflector.Field("Target", Target);
            io_Reflector.Field("More", More);
        }
    } record;
    EXPECT_THAT(
        Texts(JsonFields::ReadRecord(record, R"({"Target": "Body", "More": "config/Settings.json"})")),
        ElementsAre(
            StartsWith("<text>: $.Target: expected null: only templates and scenes"),
            "<text>: $.More: the Settings 'config/Settings.json' cannot be loaded here (no asset folder)"));
    // Null needs nothing to be looked up, so it is accepted for both kinds even here.
    EXPECT_THAT(JsonFields::ReadRecord(record, R"({"Target": null, "More": null})"), IsEmpty());
}

TEST(EnumNamesTest, KnowsNamesAndValuesIncludingGaps)
{
    // eMove has a gap: Jump is 1 and Fly is 5, so a value such as 2 has no name. Code that took a
    // value for an index into the list would fail here.
    const EnumNames& names = EnumNamesOf<eMove>();
    EXPECT_EQ(names.TypeName(), "eMove");
    EXPECT_EQ(names.NameList(), "Run, Jump, Fly");
    ASSERT_NE(names.Find("Fly"), nullptr);
    EXPECT_EQ(names.Find("Fly")->Value, 5);
    // The explicit 64-bit type selects the lookup by value; a string selects the lookup by name.
    EXPECT_EQ(names.Find(std::int64_t{1})->Name, "Jump");
    EXPECT_EQ(names.Find("Walk"), nullptr);
    EXPECT_EQ(names.Find(std::int64_t{2}), nullptr);
    // An enum nested in a class works the same way, and Right, the second name, has the value 4
    // and not its position.
    EXPECT_EQ(EnumNamesOf<Holder::eSide>().Find("Right")->Value, 4);
}

TEST(EnumNamesTest, EasingNamesAreTheTweenLibrarys)
{
    const EnumNames& names = EnumNamesOf<Ease>();
    // Count stands for the number of easings, so equal sizes mean that none was left out when the
    // names were registered. The loop then compares each name with the one EaseName gives for the
    // same value.
    ASSERT_EQ(names.Entries().size(), static_cast<std::size_t>(Ease::Count));
    for (const EnumNames::Entry& entry : names.Entries())
        EXPECT_EQ(entry.Name, EaseName(static_cast<Ease>(entry.Value)));

    struct Tweened
    {
        Ease Curve = Ease::Linear;
        // The JSON key is the string given here, "Ease", and not the member's name, Curve.
        void Reflect(Reflector& io_Reflector) { io_Reflector.Field("Ease", Curve); }
    } tweened;
    EXPECT_THAT(JsonFields::ReadRecord(tweened, R"({"Ease": "InOutBack"})"), IsEmpty());
    EXPECT_EQ(tweened.Curve, Ease::InOutBack);
    // The expected text stops after the third name, so easings added later in the list do not
    // break the test.
    EXPECT_THAT(Texts(JsonFields::ReadRecord(tweened, R"({"Ease": "Wobbly"})")),
                ElementsAre(StartsWith(R"(<text>: $.Ease: expected one of Linear, InSine, OutSine,)")));
}

} // namespace
} // namespace Lumo::Engine::Tests
