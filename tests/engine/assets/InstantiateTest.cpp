/*
 * Checks how live objects, components, templates and whole scenes are copied into a Scene. The
 * tests follow references from the copies, compare poses and object counts, and read the order in
 * which components wake. For that order, Witness components write their hooks to a journal reached
 * through a static pointer, which the fixture sets for the length of a test. Templates are written
 * to a folder and loaded through Load, and Engine::Frame is needed before Start hooks run.
 */
#include "engine/assets/Instantiate.h"

#include "engine/assets/JsonFields.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Rotation.h"
#include "tests/engine/assets/AssetFolder.h"
#include "tests/engine/assets/TestComponents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The path is relative to i_Object, so "Game" means a child of the object passed in and not of the
// scene.
GameObject& Child(const GameObject& i_Object, const char* i_Path)
{
    Transform* const found = i_Object.GetTransform().Find(i_Path);
    EXPECT_NE(found, nullptr) << i_Path;
    return found->GetGameObject();
}

class InstantiateTest : public ::testing::Test
{
protected:
    InstantiateTest()
    {
        RegisterTestComponents();
        // Set before a test creates its first Witness, so that hooks have a journal to write to.
        Witness::s_Journal = &m_Journal;
    }
    // A destructor's body runs before the members are destroyed, so the pointer is already null
    // when m_Engine is torn down.
    ~InstantiateTest() override { Witness::s_Journal = nullptr; }

    // Writes the text as a file, loads it and expects the database to hold no problems. EXPECT
    // does not stop the test, so callers that need the template assert that the result is not
    // null.
    std::shared_ptr<Template> Load(const char* i_Path, const char* i_Text)
    {
        m_Folder.Write(i_Path, i_Text);
        std::shared_ptr<Template> loaded = m_Folder.Assets().LoadTemplate(i_Path);
        EXPECT_THAT(m_Folder.Assets().Problems(), IsEmpty());
        return loaded;
    }

    std::vector<std::string> m_Journal; // outlives the engine: teardown hooks write to it
    AssetFolder m_Folder;
    Engine m_Engine;
    // Bound to the engine's own scene, so it has to be declared after m_Engine.
    Scene& m_Scene = m_Engine.GetScene();
};

TEST_F(InstantiateTest, ReferencesInsideTheTreePointToTheCopyAndOutsideStay)
{
    // Lies beside Root and not below it, so references to it must come through the copy unchanged.
    GameObject& outside = m_Scene.CreateGameObject("Outside");
    GameObject& root = m_Scene.CreateGameObject("Root");
    GameObject& child = m_Scene.CreateGameObject("Child", &root.GetTransform());
    Mover& a = root.AddComponent<Mover>();
    Mover& b = child.AddComponent<Mover>();
    AllKinds& all = root.AddComponent<AllKinds>();
    // The links run down from root to child, back up from child to root, and out of the tree, so
    // both directions and the boundary are covered.
    a.m_Speed = 3.0f;
    a.m_Next = &b;
    a.m_Target = &outside;
    b.m_Next = &a;
    b.m_Target = &root;
    // Mixes an inside, a null and an outside entry, to show that each list element is handled on
    // its own.
    all.m_Movers = {&a, nullptr, Ref<Mover>(outside.AddComponent<Mover>())};
    all.m_Node = &child.GetTransform();

    GameObject* const copy = Instantiate(root, m_Scene);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetTransform().ChildCount(), 1u);
    GameObject& copiedChild = copy->GetTransform().Child(0).GetGameObject();
    Mover& a2 = *copy->GetComponent<Mover>();
    Mover& b2 = *copiedChild.GetComponent<Mover>();
    const AllKinds& all2 = *copy->GetComponent<AllKinds>();

    EXPECT_EQ(a2.m_Speed, 3.0f);
    EXPECT_EQ(a2.m_Next.Get(), &b2);
    EXPECT_EQ(a2.m_Target.Get(), &outside);
    EXPECT_EQ(b2.m_Next.Get(), &a2);
    EXPECT_EQ(b2.m_Target.Get(), copy);
    // The inside entry now names the copied Mover, null stays null, and the outside entry equals
    // the original's.
    EXPECT_THAT(all2.m_Movers, ElementsAre(Ref<Mover>(a2), Ref<Mover>(), all.m_Movers[2]));
    EXPECT_EQ(all2.m_Node.Get(), &copiedChild.GetTransform());
    // The original is untouched.
    EXPECT_EQ(a.m_Next.Get(), &b);
    EXPECT_EQ(b.m_Target.Get(), &root);
    // Written out, inside references are paths from the root and outside ones scene paths.
    const std::string written = JsonFields::WriteObject(*copy);
    EXPECT_THAT(written, HasSubstr(R"("m_Next": "Child")"));
    EXPECT_THAT(written, HasSubstr(R"("m_Target": "/Outside")"));
    // Comes from the child's Mover, whose m_Next is on the root itself; "." is the path of the
    // root.
    EXPECT_THAT(written, HasSubstr(R"("m_Next": ".")"));

    // A copy of the copy is a third, independent tree.
    GameObject* const third = Instantiate(*copy, m_Scene);
    ASSERT_NE(third, nullptr);
    // The link must lead to the third tree's own child; one still leading into the first copy
    // would fail here.
    EXPECT_EQ(third->GetComponent<Mover>()->m_Next.Get(),
              third->GetTransform().Child(0).GetGameObject().GetComponent<Mover>());
}

TEST_F(InstantiateTest, CopiesComeAliveInExecutionOrderWithTheirFieldsSet)
{
    // Paths start at the template's root even for a component on a child, so the EarlyWitness on
    // Child writes "Child" to reach the Mover beside it. The tree also holds a disabled component
    // and an inactive object.
    const std::shared_ptr<Template> loaded = Load("w.json", R"({
      "name": "Root", "components": [{"type": "Witness", "fields": {"m_Name": "root", "m_Seen": "Child"}}],
      "children": [
        {"name": "Child", "components": [
            {"type": "Mover"},
            {"type": "EarlyWitness", "fields": {"m_Name": "early", "m_Seen": "Child"}},
            {"type": "Witness", "enabled": false, "fields": {"m_Name": "off"}}]},
        {"name": "Sleeper", "active": false, "components": [{"type": "Witness", "fields": {"m_Name": "sleeper"}}]}]})");
    ASSERT_NE(loaded, nullptr);
    // Loading a template runs no hooks; only copying it does.
    EXPECT_THAT(m_Journal, IsEmpty());

    GameObject* const copy = Instantiate(*loaded, m_Scene);
    ASSERT_NE(copy, nullptr);
    // EarlyWitness goes first although it sits on the child, and each component gets OnEnable
    // right after its own Awake. "(sees mover)" shows that references were set by then. The
    // disabled component gets Awake alone, and the inactive Sleeper gets nothing.
    EXPECT_THAT(m_Journal, ElementsAre("early.Awake(sees mover)", "early.OnEnable", "root.Awake(sees mover)",
                                       "root.OnEnable", "off.Awake"));
    m_Journal.clear();
    // Start waits for the first frame and skips both the disabled component and the one on the
    // inactive object.
    m_Engine.Frame(1.0f / 60.0f);
    EXPECT_THAT(m_Journal, ElementsAre("early.Start", "root.Start"));

    m_Journal.clear();
    // Wakes the object within the call: both hooks are in the journal without another frame.
    Child(*copy, "Sleeper").SetActive(true);
    EXPECT_THAT(m_Journal, ElementsAre("sleeper.Awake", "sleeper.OnEnable"));
}

TEST_F(InstantiateTest, AnInactiveTemplateRootStaysAsleep)
{
    const std::shared_ptr<Template> loaded = Load(
        "off.json",
        R"({"name": "Off", "active": false, "components": [{"type": "Witness", "fields": {"m_Name": "w"}}]})");
    GameObject* const copy = Instantiate(*loaded, m_Scene);
    ASSERT_NE(copy, nullptr);
    // The inactive flag is carried over to the copy, which is what holds the hooks back until
    // SetActive.
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_THAT(m_Journal, IsEmpty());
    copy->SetActive(true);
    EXPECT_THAT(m_Journal, ElementsAre("w.Awake", "w.OnEnable"));
}

TEST_F(InstantiateTest, PlacesTheCopyInWorldSpaceOrKeepsItsLocalPose)
{
    const std::shared_ptr<Template> loaded = Load(
        "p.json",
        R"({"name": "P", "position": [1, 0, 0], "rotation": [0, 90, 0], "components": [{"type": "Mover"}]})");
    GameObject& parent = m_Scene.CreateGameObject("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale(glm::vec3(2));

    GameObject* const kept = Instantiate(*loaded, m_Scene, &parent.GetTransform());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(kept->GetTransform().LocalPosition(), glm::vec3(1, 0, 0));
    // The local pose is kept, so the parent's scale and offset apply: 10 + 2 * 1 = 12 on x.
    EXPECT_NEAR(glm::distance(kept->GetTransform().Position(), glm::vec3(12, 0, 0)), 0.0f, 1e-5f);

    const glm::quat rotation = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    // This form takes a world pose, which replaces the template's own and is not shifted by the
    // parent. World (0, 5, 0) below a parent at x = 10 with scale 2 means a local position of (-5,
    // 2.5, 0). It answers the copied Mover and not its object.
    Mover* const placed = Instantiate(TemplateRef<Mover>("p.json", loaded), m_Scene, glm::vec3(0, 5, 0),
                                      rotation, &parent.GetTransform());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetTransform().Parent(), &parent.GetTransform());
    EXPECT_NEAR(glm::distance(placed->GetTransform().Position(), glm::vec3(0, 5, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(Math::Angle(placed->GetTransform().Rotation(), rotation), 0.0f, 1e-2f);
}

TEST_F(InstantiateTest, AComponentCopyAnswersTheMatchingComponent)
{
    GameObject& original = m_Scene.CreateGameObject("Two movers");
    original.AddComponent<Mover>().m_Speed = 1.0f;
    Mover& second = original.AddComponent<Mover>();
    second.m_Speed = 2.0f;
    // Copies the whole object, both Movers included, and answers the counterpart of the one passed
    // in. Using the second makes a lookup by type alone fail, as that would find the speed 1.
    Mover* const copy = Instantiate(second, m_Scene);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &second);
    EXPECT_EQ(copy->m_Speed, 2.0f);
    EXPECT_EQ(copy, copy->GetGameObject().GetComponents<Mover>()[1]);
}

TEST_F(InstantiateTest, AnUncopyableTreeCreatesNothing)
{
    GameObject& root = m_Scene.CreateGameObject("Root");
    root.AddComponent<Mover>();
    // The offending component is on a child, so looking at the root alone would not reveal it.
    m_Scene.CreateGameObject("Odd", &root.GetTransform()).AddComponent<Unregistered>();
    Scene other;
    const std::size_t before = m_Scene.ObjectCount();
    std::vector<std::string> errors;
    // The sink refers to a local vector and logging is forced on, so both are put back below. The
    // checks in between use EXPECT, which never returns early and so cannot skip that.
    Log::SetSink([&errors](LogLevel, std::string_view i_Text) { errors.emplace_back(i_Text); });
    const bool wasEnabled = Log::IsEnabled();
    Log::SetEnabled(true);

    EXPECT_EQ(Instantiate(root, m_Scene), nullptr);
    // Starting from the component is refused for the same reason as starting from the root, hence
    // the same message twice.
    EXPECT_EQ(
        Instantiate(*root.GetTransform().Child(0).GetGameObject().GetComponent<Unregistered>(), m_Scene),
        nullptr);
    GameObject& plain = m_Scene.CreateGameObject("Plain");
    EXPECT_EQ(Instantiate(plain, other, &root.GetTransform()), nullptr);

    Log::SetSink({});
    Log::SetEnabled(wasEnabled);
    // The one extra object is Plain, created by the test itself after the count was taken.
    EXPECT_EQ(m_Scene.ObjectCount(), before + 1);
    EXPECT_EQ(other.ObjectCount(), 0u);
    EXPECT_THAT(errors,
                ElementsAre("Cannot instantiate: 'Odd' has a component of a type that is not registered.",
                            "Cannot instantiate: 'Odd' has a component of a type that is not registered.",
                            "Cannot instantiate under 'Root': the parent is in another scene."));
}

TEST_F(InstantiateTest, ASceneFileComesAliveAsOneBatch)
{
    // Camera refers to Managers/Game and Game refers back to Camera, so the links cross between
    // two roots. They can only be matched up if both roots are copied in one call.
    const std::shared_ptr<Template> scene = Load("scenes/Main.json", R"({"scene": "Main", "objects": [
      {"name": "Camera", "components": [{"type": "Witness", "fields": {"m_Name": "camera", "m_Seen": "Managers/Game"}}]},
      {"name": "Managers", "children": [
        {"name": "Game", "components": [{"type": "Mover", "fields": {"m_Target": "Camera"}},
                                        {"type": "EarlyWitness", "fields": {"m_Name": "game"}}]}]}]})");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->IsScene());
    const std::vector<GameObject*> roots = InstantiateTogether(scene->Roots(), m_Scene);
    ASSERT_EQ(roots.size(), 2u);
    // Game belongs to the second root yet wakes first, so execution order holds across the batch
    // and not root by root.
    EXPECT_THAT(m_Journal,
                ElementsAre("game.Awake", "game.OnEnable", "camera.Awake(sees mover)", "camera.OnEnable"));
    const Mover& game = *Child(*roots[1], "Game").GetComponent<Mover>();
    EXPECT_EQ(game.m_Target.Get(), roots[0]);
    EXPECT_EQ(roots[0]->GetComponent<Witness>()->m_Seen.Get(), &game);
    // The scene's roots stay roots: no object is added to hold them together.
    EXPECT_EQ(roots[0]->GetTransform().Parent(), nullptr);
}

} // namespace
} // namespace Lumo::Engine::Tests
