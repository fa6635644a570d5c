/*
 * Loads small JSON templates through an AssetDatabase and checks the object trees, references,
 * written text and problem lists that come out. Tests write their files into an AssetFolder first
 * and load afterwards, because the database keeps what it has parsed and also remembers failures.
 * Tests that expect success go through the fixture's Load(), which requires an empty problem list,
 * while tests of failure call LoadTemplate() directly and compare the problem texts. The nested
 * tests build on three files that contain one another, so one load runs through several levels of
 * cloning and overriding. References are compared by address, since copies of a template have
 * equal names.
 */
#include "engine/assets/Template.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/JsonFields.h"
#include "tests/engine/assets/AssetFolder.h"
#include "tests/engine/assets/TestComponents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Keeps the order in which the database lists its problems, so callers can check the sequence as
// well as the wording. The list covers the whole database and not just the latest load.
std::vector<std::string> ProblemTexts(const AssetDatabase& i_Assets)
{
    std::vector<std::string> texts;
    for (const AssetProblem& problem : i_Assets.Problems())
        texts.push_back(problem.ToString());
    return texts;
}

// Counts the object itself plus, by recursion, everything below it: a leaf gives 1, and Root with
// Body and Body/Hand gives 1 + (1 + 1) = 3. Inactive children are not skipped here.
std::size_t TreeSize(const GameObject& i_Object)
{
    std::size_t size = 1;
    for (const Transform* child : i_Object.GetTransform().Children())
        size += TreeSize(child->GetGameObject());
    return size;
}

// Looks an object up by names joined with slashes, starting below i_Object, so "Body/Hand" is the
// Hand under its child Body. The path is added to the failure message because one test makes many
// such lookups.
GameObject& Child(const GameObject& i_Object, const char* i_Path)
{
    Transform* const found = i_Object.GetTransform().Find(i_Path);
    EXPECT_NE(found, nullptr) << i_Path;
    return found->GetGameObject();
}

// GoogleTest constructs a new fixture for each test, so files, prototypes and problems do not
// carry over from one test to the next. The component registry is static and does carry over.
class TemplateTest : public ::testing::Test
{
protected:
    // Has to happen before the first load, since a component's "type" is looked up by its
    // registered name.
    TemplateTest() { RegisterTestComponents(); }

    // Loads a file that is expected to be good. The whole problem list must be empty, so a problem
    // from an earlier load in the same test fails here too.
    std::shared_ptr<Template> Load(const char* i_Path)
    {
        std::shared_ptr<Template> loaded = m_Folder.Assets().LoadTemplate(i_Path);
        EXPECT_THAT(ProblemTexts(m_Folder.Assets()), IsEmpty());
        EXPECT_TRUE(loaded != nullptr && loaded->IsLoaded());
        return loaded;
    }

    // Holds both the files and the database that reads them. Write a file before its first load: a
    // later change to it is not picked up.
    AssetFolder m_Folder;
};

// References here come in several forms. "#second" names an id in this file, "Body/Hand" is a path
// from the root of the file, "." is that root itself even when used deep in the tree, and null is
// an empty reference. The two Movers on Body are there to tell a path from an id, since a path can
// only lead to the first one. Most values differ from the defaults in AllKinds, so a field that
// was not read shows up; m_V2 is an exception.
constexpr const char* s_EveryKind = R"({
  "name": "Root", "id": "root", "tag": "Character", "layer": "Target",
  "position": [1, 2, 3], "rotation": [0, 45, 0], "scale": [2, 2, 2],
  "components": [{"type": "AllKinds", "id": "all", "fields": {
    "m_Flag": true, "m_Count": 12, "m_Ratio": 0.75, "m_Label": "text with \"quotes\"",
    "m_V2": [1, 2], "m_V3": [3, 4, 5], "m_V4": [6, 7, 8, 9], "m_Turn": [10, 20, 30],
    "m_Tint": "#336699cc", "m_Move": "Fly", "m_Side": "Right", "m_Range": {"Min": 2, "Max": 3},
    "m_Numbers": [5, 6], "m_Weights": [7, 8, 9], "m_Switches": [true, true, false],
    "m_Ranges": [{"Min": -1}], "m_ByName": {"keys": ["x", "y"], "values": [1, 2]},
    "m_ByMove": {"keys": ["Jump"], "values": [0.5]}, "m_ByNumber": {"keys": [4], "values": ["four"]},
    "m_Object": "#body", "m_Node": "Body/Hand", "m_Mover": "#second", "m_Movers": ["Body", "#second", null],
    "m_Settings": "config/Settings.json", "m_MoverTemplate": "templates/Mover.json",
    "m_AnyTemplate": "templates/Every.json"}}],
  "children": [{"name": "Body", "id": "body", "active": false,
                "components": [{"type": "Mover"}, {"type": "Mover", "id": "second", "enabled": false,
                                                   "fields": {"m_Speed": 4, "m_Target": "."}}],
                "children": [{"name": "Hand"}]}]})";

// Checks the loaded values one by one before comparing any text. Comparing text alone would not
// notice a field that reading and writing both leave out, or a value that is wrong in the same way
// each time.
TEST_F(TemplateTest, EveryFieldKindSurvivesLoadWriteLoadAndInstantiate)
{
    // The files that the template refers to must exist before it is loaded, because loading it
    // loads them too and reports those that fail.
    m_Folder.Write("config/Settings.json", R"({"Speed": 6})");
    m_Folder.Write("templates/Mover.json", R"({"name": "M", "components": [{"type": "Mover"}]})");
    m_Folder.Write("templates/Every.json", s_EveryKind);
    const std::shared_ptr<Template> every = Load("templates/Every.json");
    GameObject& root = *every->Root();
    GameObject& body = Child(root, "Body");
    const std::vector<Mover*> movers = body.GetComponents<Mover>();
    // An assertion that stops the test, as movers[1] is used from here on. The order is that of
    // the "components" list, so movers[1] is the one with the id "second".
    ASSERT_EQ(movers.size(), 2u);
    const AllKinds& all = *root.GetComponent<AllKinds>();

    EXPECT_EQ(root.Name(), "Root");
    EXPECT_EQ(root.Tag(), "Character");
    // The layer is stored as its index in the project table: Default 0, Character 1, Ground 2,
    // Target 3.
    EXPECT_EQ(root.Layer(), 3);
    EXPECT_EQ(root.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(root.GetTransform().LocalScale(), glm::vec3(2));
    EXPECT_FALSE(body.ActiveSelf());
    EXPECT_FALSE(movers[1]->IsEnabled());
    EXPECT_EQ(movers[1]->m_Speed, 4.0f);
    // The mover sits on Body, yet its "." leads to the root of the file.
    EXPECT_EQ(movers[1]->m_Target.Get(), &root);
    EXPECT_EQ(all.m_Object.Get(), &body);
    EXPECT_EQ(all.m_Node.Get(), &Child(root, "Body/Hand").GetTransform());
    EXPECT_EQ(all.m_Mover.Get(), movers[1]);
    // "Body" names an object, so the reference takes the first Mover there; "#second" picks the
    // component with that id; null stays in the list as an empty reference, which keeps the length
    // at 3.
    EXPECT_THAT(all.m_Movers, ElementsAre(Ref<Mover>(movers[0]), Ref<Mover>(movers[1]), Ref<Mover>()));
    EXPECT_EQ(all.m_Settings->Speed, 6.0f);
    // Prototype() gives the Mover on the template's root, and the name "M" shows that it belongs
    // to the right file.
    EXPECT_EQ(all.m_MoverTemplate.Prototype()->GetGameObject().Name(), "M");
    EXPECT_EQ(all.m_AnyTemplate.Get(), every.get()); // a template may name itself

    // Writing gives the template format back: the same tree loads from it and writes the same text.
    const std::string written = JsonFields::WriteObject(root);
    // Written under a new path, because a path that was already read would give back the parsed
    // prototype and not the new text.
    m_Folder.Write("templates/Written.json", written);
    const std::shared_ptr<Template> reread = Load("templates/Written.json");
    EXPECT_EQ(JsonFields::WriteObject(*reread->Root()), written);
    // The second mover is not the first Mover on its object, so it needs an id rather than a path.
    EXPECT_THAT(written, testing::HasSubstr(R"("m_Mover": "#ref)"));

    // A copy has the same fields, with references inside pointing into the copy.
    Scene scene;
    // The copy is created in a scene, while the prototype stays with the assets.
    GameObject* const copy = Instantiate(*every, scene);
    ASSERT_NE(copy, nullptr);
    // Equal text also requires that the ids which WriteObject() makes up do not depend on which
    // instance is being written.
    EXPECT_EQ(JsonFields::WriteObject(*copy), written);
    const AllKinds& copied = *copy->GetComponent<AllKinds>();
    // Compared by address: the prototype's Body has the same name, so only the address shows that
    // the reference was moved into the copy.
    EXPECT_EQ(copied.m_Object.Get(), &Child(*copy, "Body"));
    EXPECT_EQ(copied.m_Mover.Get(), Child(*copy, "Body").GetComponents<Mover>()[1]);
    EXPECT_EQ(copied.m_Settings.Get(), all.m_Settings.Get()); // assets are shared
}

// Enemy is nested twice in Squad, and Squad once in Platoon. The base constructor has run by then,
// so the folder and the component types are ready when the files are written.
class NestedTemplateTest : public TemplateTest
{
protected:
    NestedTemplateTest()
    {
        // Both references stay inside this file: the root points to its Gun, and the Gun's "."
        // points back to the root. Each clone must get its own such pair.
        m_Folder.Write("templates/Enemy.json", R"({
          "name": "Enemy", "components": [{"type": "Mover", "fields": {"m_Speed": 2, "m_Target": "Gun"}}],
          "children": [{"name": "Gun", "components": [{"type": "FastMover", "fields": {"m_Next": "."}}]}]})");
        // The first Enemy is left as it is, for comparison with the second one. The path "Enemy
        // 2/Gun" uses the name given to the instance here and not the one in Enemy.json, so
        // renaming the instance means changing the path as well. The override of the Gun refers to
        // "#lead", an id that exists only in this outer file.
        m_Folder.Write("templates/Squad.json", R"({
          "name": "Squad",
          "components": [{"type": "Mover", "id": "lead", "fields": {"m_Next": "#second", "m_Target": "Enemy 2/Gun"}}],
          "children": [
            {"template": "templates/Enemy.json"},
            {"template": "templates/Enemy.json", "id": "second", "name": "Enemy 2", "position": [5, 0, 0],
             "overrides": [
               {"component": "Mover", "fields": {"m_Speed": 7}},
               {"path": "Gun", "active": false, "component": "FastMover", "fields": {"m_Boost": true, "m_Next": "#lead"}}],
             "children": [{"name": "Extra"}]}]})");
        // The override path starts at the root of the Squad instance and reaches through it into
        // an Enemy that Squad itself nests.
        m_Folder.Write("templates/Platoon.json", R"({
          "name": "Platoon",
          "children": [{"template": "templates/Squad.json", "rotation": [0, 90, 0],
                        "overrides": [{"path": "Enemy 2/Gun", "component": "FastMover", "fields": {"m_Speed": 9}}]}]})");
    }
};

// Compares an instance without overrides to one with them, and then looks at the template they
// both came from.
TEST_F(NestedTemplateTest, InstancesTakeOverridesOfPoseFlagsAndFields)
{
    const std::shared_ptr<Template> squad = Load("templates/Squad.json");
    const GameObject& root = *squad->Root();
    ASSERT_EQ(root.GetTransform().ChildCount(), 2u);
    // Taken by index and not by name, so that the names can be checked themselves.
    GameObject& first = root.GetTransform().Child(0).GetGameObject();
    GameObject& second = root.GetTransform().Child(1).GetGameObject();
    const Mover& lead = *root.GetComponent<Mover>();

    EXPECT_EQ(first.Name(), "Enemy");
    EXPECT_EQ(first.GetComponent<Mover>()->m_Speed, 2.0f);
    EXPECT_EQ(first.GetComponent<Mover>()->m_Target.Get(), &Child(first, "Gun")); // its own gun

    EXPECT_EQ(second.Name(), "Enemy 2");
    EXPECT_EQ(second.GetTransform().LocalPosition(), glm::vec3(5, 0, 0));
    EXPECT_EQ(second.GetComponent<Mover>()->m_Speed, 7.0f);
    // The override sets only m_Speed, so m_Target keeps its value from Enemy.json, now leading to
    // the Gun of this instance.
    EXPECT_EQ(second.GetComponent<Mover>()->m_Target.Get(), &Child(second, "Gun"));
    // Children listed on an instance are added to those of the template: Gun is still there beside
    // Extra.
    EXPECT_EQ(Child(second, "Extra").Name(), "Extra");
    const GameObject& gun = Child(second, "Gun");
    EXPECT_FALSE(gun.ActiveSelf());
    const auto& fast = *gun.GetComponent<FastMover>();
    EXPECT_TRUE(fast.m_Boost);
    EXPECT_EQ(fast.m_Next.Get(), &lead); // an override's reference is resolved in the outer file
    // The id "second" belongs to the instance's object; a reference to a Mover then takes the
    // Mover on that object.
    EXPECT_EQ(lead.m_Next.Get(), second.GetComponent<Mover>());
    EXPECT_EQ(lead.m_Target.Get(), &gun);

    // The nested template's own prototype is untouched by the overrides.
    const GameObject& enemy = *m_Folder.Assets().LoadTemplate("templates/Enemy.json")->Root();
    EXPECT_EQ(enemy.GetComponent<Mover>()->m_Speed, 2.0f);
    EXPECT_TRUE(Child(enemy, "Gun").ActiveSelf());
    EXPECT_EQ(Child(enemy, "Gun").GetComponent<FastMover>()->m_Next.Get(), enemy.GetComponent<Mover>());
}

// Covers how values from several files combine, and that one file gives one prototype however
// often or under which spelling it is asked for.
TEST_F(NestedTemplateTest, OverridesStackThroughTwoLevelsAndFilesAreReadOnce)
{
    // Loaded only for its effect: Squad and the Enemy nested in it are now parsed and kept.
    Load("templates/Squad.json");
    // Changing a file after it was read changes nothing: the parsed prototype is what is cloned.
    m_Folder.Write("templates/Enemy.json", R"({"name": "Changed"})");
    const std::shared_ptr<Template> platoon = Load("templates/Platoon.json");
    const GameObject& squad = Child(*platoon->Root(), "Squad");
    EXPECT_EQ(Child(squad, "Enemy").GetComponent<Mover>()->m_Speed, 2.0f);
    const auto& fast = *Child(squad, "Enemy 2/Gun").GetComponent<FastMover>();
    // Three files shape this component. Enemy.json sets m_Next, Squad replaces m_Next and sets
    // m_Boost, and Platoon sets m_Speed to 9. Each override changes just the fields it names, so
    // m_Boost from the middle level must still be true.
    EXPECT_EQ(fast.m_Speed, 9.0f);
    EXPECT_TRUE(fast.m_Boost);
    EXPECT_EQ(fast.m_Next.Get(), squad.GetComponent<Mover>()); // remapped into this copy of the squad
    // Both spellings must lead to the same entry. Otherwise the second one would read the changed
    // file and give a separate prototype.
    EXPECT_EQ(m_Folder.Assets().LoadTemplate("templates/Enemy.json").get(),
              m_Folder.Assets().LoadTemplate("templates/./Enemy.json").get());
}

// One row of the table below. It holds plain pointers and owns no text, so strings built at run
// time must outlive the row.
struct BrokenTemplate
{
    const char* Name;
    std::vector<std::pair<const char*, const char*>> Files; // the first is loaded
    std::vector<const char*> Problems;                      // the start of each, in order
};

// Wraps a leaf in i_Depth objects, which gives i_Depth + 1 nested objects. Nested(0) is the leaf
// alone, and Nested(1) is one object whose only child is the leaf.
std::string Nested(int i_Depth)
{
    std::string text = R"({"name": "leaf"})";
    for (int i = 0; i < i_Depth; ++i)
        text = R"({"children": [)" + text + "]}";
    return text;
}

// Each row must give no template, exactly the listed problems in their order, no leftover objects,
// and no further problems when asked again. A problem starts with the file and the JSON path of
// the place, where $ is the top of the file.
TEST_F(TemplateTest, BrokenTemplatesFailAsAWholeWithThePlaceAndWhatWasExpected)
{
    // 130 wraps make 131 nested objects, which is beyond the limit. The top object has no
    // ".children[0]" step, so the path with 128 steps names the 129th object, the first one that
    // is too deep.
    const std::string deep = Nested(130);
    std::string deepPath = "$";
    for (int i = 0; i < 128; ++i)
        deepPath += ".children[0]";
    const std::string deepProblem = "t.json: " + deepPath + ": expected objects nested at most 128 deep";
    // When a nested file fails, its own problem comes first and then that of the file which names
    // it, so such rows list two. A file that nests itself reports only the cycle. Independent
    // mistakes in one file are all reported, as the row with the bad pose shows. The texts are
    // only beginnings, which lets a row stop before a long list of keys or before the JSON
    // parser's own wording.
    const BrokenTemplate cases[] = {
        {"unknown field",
         {{"t.json", R"({"components": [{"type": "Mover", "fields": {"m_Sped": 1}}]})"}},
         {"t.json: $.components[0].fields.m_Sped: unknown field 'm_Sped' (expected one of m_Speed, m_Next, "
          "m_Target)"}},
        {"wrong type",
         {{"t.json", R"({"components": [{"type": "Mover", "fields": {"m_Speed": "fast"}}]})"}},
         {R"(t.json: $.components[0].fields.m_Speed: expected a number, not "fast")"}},
        {"unknown enum name",
         {{"t.json", R"({"components": [{"type": "AllKinds", "fields": {"m_Move": "Walk"}}]})"}},
         {R"(t.json: $.components[0].fields.m_Move: expected one of Run, Jump, Fly (eMove), not "Walk")"}},
        {"dangling id",
         {{"t.json", R"({"components": [{"type": "Mover", "fields": {"m_Next": "#ghost"}}]})"}},
         {"t.json: $.components[0].fields.m_Next: expected a reference to a Mover, but nothing in this file "
          "has "
          "the id 'ghost'"}},
        {"dangling path",
         {{"t.json", R"({"components": [{"type": "Mover", "fields": {"m_Target": "Arm"}}]})"}},
         {"t.json: $.components[0].fields.m_Target: expected a reference to a GameObject, but there is no "
          "object at "
          "the path 'Arm' in this file"}},
        {"reference to the wrong component type",
         {{"t.json",
           R"({"components": [{"type": "Witness", "id": "w"}, {"type": "Mover", "fields": {"m_Next": "#w"}}]})"}},
         {"t.json: $.components[1].fields.m_Next: expected a reference to a Mover, but '#w' is a Witness"}},
        {"object without the component",
         {{"t.json",
           R"({"components": [{"type": "Mover", "fields": {"m_Next": "Child"}}], "children": [{"name": "Child"}]})"}},
         {"t.json: $.components[0].fields.m_Next: expected a reference to a Mover, but the object at 'Child' "
          "has none"}},
        {"cycle of nested templates",
         {{"templates/a.json", R"({"children": [{"template": "templates/b.json"}]})"},
          {"templates/b.json", R"({"children": [{"template": "templates/a.json"}]})"}},
         {"templates/b.json: $.children[0].template: expected no cycle of nested templates: templates/a.json "
          "-> "
          "templates/b.json -> templates/a.json",
          "templates/a.json: $.children[0].template: the template 'templates/b.json' could not be loaded"}},
        {"template nesting itself",
         {{"t.json", R"({"children": [{"template": "./t.json"}]})"}},
         {"t.json: $.children[0].template: expected no cycle of nested templates: t.json -> t.json"}},
        {"missing nested template",
         {{"t.json", R"({"children": [{"template": "templates/missing.json"}]})"}},
         {"templates/missing.json: $: expected a file here, but there is none",
          "t.json: $.children[0].template: the template 'templates/missing.json' could not be loaded"}},
        {"nested template outside the folder",
         {{"t.json", R"({"children": [{"template": "../t.json"}]})"}},
         {"t.json: $.children[0].template: expected a relative path inside the assets folder, not "
          "'../t.json'"}},
        {"unknown component type",
         {{"t.json", R"({"components": [{"type": "Flyer"}]})"}},
         {"t.json: $.components[0].type: unknown component type 'Flyer'"}},
        {"transform as a component",
         {{"t.json", R"({"components": [{"type": "Transform"}]})"}},
         {"t.json: $.components[0].type: expected a component type; the Transform is set by position"}},
        {"component without a type",
         {{"t.json", R"({"components": [{"fields": {}}]})"}},
         {R"(t.json: $.components[0]: expected the component's "type")"}},
        {"unknown key",
         {{"t.json", R"({"name": "A", "positon": [0, 0, 0]})"}},
         {"t.json: $.positon: unknown key 'positon' in an object (expected one of name, id, tag,"}},
        {"bad pose",
         {{"t.json", R"({"position": [1, 2], "rotation": "up", "scale": [1, 1, "x"]})"}},
         {"t.json: $.position: expected a list of 3 numbers, not a list of 2",
          R"(t.json: $.rotation: expected a list of 3 numbers, not "up")",
          R"(t.json: $.scale: expected a list of 3 numbers, but element 2 is "x")"}},
        {"tag and layer not in the table",
         {{"t.json", R"({"tag": "Hero", "layer": "Water", "active": "yes"})"}},
         {"t.json: $.tag: expected a tag of the project table, not 'Hero'",
          "t.json: $.layer: expected a layer of the project table, not 'Water'",
          R"(t.json: $.active: expected true or false, not "yes")"}},
        {"repeated id",
         {{"t.json", R"({"children": [{"id": "x"}, {"id": "x"}]})"}},
         {"t.json: $.children[1].id: expected ids to be unique in the file, but 'x' is used twice"}},
        {"override of a missing object",
         {{"t.json",
           R"({"children": [{"template": "m.json", "overrides": [{"path": "Arm", "active": false}]}]})"},
          {"m.json", R"({"name": "M", "components": [{"type": "Mover"}]})"}},
         {"t.json: $.children[0].overrides[0].path: no object at the path 'Arm' in the instance"}},
        {"override of a missing component",
         {{"t.json",
           R"({"children": [{"template": "m.json", "overrides": [{"component": "Witness", "fields": {}}]}]})"},
          {"m.json", R"({"name": "M", "components": [{"type": "Mover"}]})"}},
         {"t.json: $.children[0].overrides[0].component: the object 'M' has no Witness component"}},
        {"override fields without a component",
         {{"t.json", R"({"children": [{"template": "m.json", "overrides": [{"fields": {}}]}]})"},
          {"m.json", R"({"name": "M"})"}},
         {R"(t.json: $.children[0].overrides[0]: expected the "component" whose fields are overridden)"}},
        {"overrides on a plain object",
         {{"t.json", R"({"overrides": []})"}},
         {"t.json: $.overrides: expected overrides only on an instance of a template"}},
        {"typed template reference to the wrong root",
         {{"t.json",
           R"({"components": [{"type": "AllKinds", "fields": {"m_MoverTemplate": "plain.json"}}]})"},
          {"plain.json", R"({"name": "Plain"})"}},
         {"t.json: $.components[0].fields.m_MoverTemplate: expected a template whose root has a Mover, but "
          "'plain.json' does not fit"}},
        {"broken configuration asset",
         {{"t.json", R"({"components": [{"type": "AllKinds", "fields": {"m_Settings": "s.json"}}]})"},
          {"s.json", R"({"Speed": true})"}},
         {"s.json: $.Speed: expected a number, not true",
          "t.json: $.components[0].fields.m_Settings: the Settings 's.json' could not be loaded"}},
        {"scene nested as a template",
         {{"t.json", R"({"children": [{"template": "s.json"}]})"},
          {"s.json", R"({"scene": "S", "objects": []})"}},
         {"t.json: $.children[0].template: expected a template, but 's.json' is a scene"}},
        {"scene with a bad object list",
         {{"t.json", R"({"scene": "S", "objects": {"name": "A"}, "lights": 1})"}},
         {"t.json: $.lights: unknown key 'lights' in a scene (expected one of scene, objects)",
          "t.json: $.objects: expected a list of objects, not an object"}},
        {"not an object", {{"t.json", "[1, 2]"}}, {"t.json: $: expected an object node, not a list of 2"}},
        {"not JSON",
         {{"t.json", "{\"name\": \"A\",\n\"children\": [}"}},
         {"t.json: $: not valid JSON at line 2"}},
        {"too deep", {{"t.json", deep.c_str()}}, {deepProblem.c_str()}},
    };
    for (const BrokenTemplate& broken : cases)
    {
        // A new folder for each row, since many rows use the same name t.json and a database would
        // answer from what it remembers of the row before.
        AssetFolder folder;
        for (const auto& [path, text] : broken.Files)
            folder.Write(path, text);
        // Taken before the first load as a baseline, so the later check does not depend on how
        // many objects the database starts with.
        const std::size_t before = folder.Assets().Prototypes().ObjectCount();
        EXPECT_EQ(folder.Assets().LoadTemplate(broken.Files.front().first), nullptr) << broken.Name;
        std::vector<testing::Matcher<std::string>> expected;
        for (const char* problem : broken.Problems)
            expected.push_back(StartsWith(problem));
        // ElementsAreArray requires the same number of entries in the same order, so an extra
        // problem fails the row too. This has to come before the loop below, which asks for every
        // file as a template and may add problems of its own.
        EXPECT_THAT(ProblemTexts(folder.Assets()), ElementsAreArray(expected)) << broken.Name;

        // Nothing of the failed file is left; a nested template that loaded fine stays (with the
        // object that holds its prototypes).
        std::size_t kept = 0;
        // Finds out which files of the row did load. For the override rows, t.json gives null
        // while m.json gives its holding object plus one root, so kept is 2.
        for (const auto& [path, text] : broken.Files)
            if (const auto nested = folder.Assets().LoadTemplate(path); nested != nullptr)
            {
                kept += 1;
                for (const GameObject* root : nested->Roots())
                    kept += TreeSize(*root);
            }
        EXPECT_EQ(folder.Assets().Prototypes().ObjectCount(), before + kept) << broken.Name;
        // A failure is remembered: asking again reports nothing new.
        const std::size_t reported = folder.Assets().Problems().size();
        EXPECT_EQ(folder.Assets().LoadTemplate(broken.Files.front().first), nullptr);
        EXPECT_EQ(folder.Assets().Problems().size(), reported) << broken.Name;
    }
}

// The template itself is good, so the table is the only cause of failure. It is reported twice:
// for the table's own file, and then for the template that needed it.
TEST_F(TemplateTest, TemplatesNeedTheProjectTable)
{
    // Must come before the first load, as that is when the table is needed.
    std::filesystem::remove(m_Folder.Path() / "project/TagsAndLayers.json");
    m_Folder.Write("t.json", R"({"name": "A"})");
    EXPECT_EQ(m_Folder.Assets().LoadTemplate("t.json"), nullptr);
    EXPECT_THAT(
        ProblemTexts(m_Folder.Assets()),
        ElementsAre("project/TagsAndLayers.json: $: expected a file here, but there is none",
                    "t.json: $: the project's table of tags and layers (project/TagsAndLayers.json) could "
                    "not be loaded"));
}

// Loading builds real components, but their hooks must stay silent until a copy is made. The
// journal would show any hook that ran.
TEST_F(TemplateTest, PrototypesNeverRun)
{
    std::vector<std::string> journal;
    // Set before loading, so that a hook called during the load would be recorded as well.
    Witness::s_Journal = &journal;
    m_Folder.Write("w.json",
                   R"({"name": "W", "components": [{"type": "Witness", "fields": {"m_Name": "w"}}]})");
    const std::shared_ptr<Template> loaded = Load("w.json");
    EXPECT_THAT(journal, IsEmpty());
    // The prototype's own flag stays on, as copies need it, while the hierarchy it is kept in
    // counts as inactive. That is what holds the hooks back.
    EXPECT_FALSE(loaded->Root()->ActiveInHierarchy());
    EXPECT_TRUE(loaded->Root()->ActiveSelf());
    // The pointer is static and the journal is local to this test, so it must be cleared before
    // the vector is destroyed.
    Witness::s_Journal = nullptr;
}

} // namespace
} // namespace Lumo::Engine::Tests
