/*
 * Pins down when the scene calls each component hook and in what order. Awake and OnEnable run
 * inside the call that makes a component active, while Start waits for the next frame and comes
 * before the first Update. Activity depends on the object, its ancestors and the component's own
 * enabled flag; execution order, then creation order, sorts the calls within a pass. The tests
 * drive the engine frame by frame and compare the journal filled by HookRecorder.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/engine/core/HookRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The constructor body runs after the members are built, so the step length is set with the engine
// already in place. The scene reference needs the engine declared before it.
class LifecycleTest : public ::testing::Test
{
protected:
    LifecycleTest() { Time::SetFixedDeltaTime(10.0f); } // no physics steps unless a test asks
    Journal m_Journal; // outlives the engine: teardown hooks still write to it
    Engine m_Engine;
    Scene& m_Scene = m_Engine.GetScene();
};

TEST_F(LifecycleTest, ActiveObjectAwakesAtOnceAndStartsBeforeFirstUpdate)
{
    GameObject& object = m_Scene.CreateGameObject("A");
    object.AddComponent<HookRecorder>(m_Journal, "a");
    EXPECT_THAT(m_Journal, ElementsAre("a.Awake", "a.OnEnable"));

    m_Engine.RunFrames(2);
    EXPECT_THAT(m_Journal, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                       "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, ComponentOnNeverActiveObjectIsNotAwoken)
{
    GameObject& parent = m_Scene.CreateGameObject("Parent");
    parent.SetActive(false);
    GameObject& child = m_Scene.CreateGameObject("Child", &parent.GetTransform());
    auto& recorder = child.AddComponent<HookRecorder>(m_Journal, "c");
    m_Engine.RunFrames(3);
    EXPECT_THAT(m_Journal, IsEmpty());
    // The child's own flag stays true while an inactive ancestor switches it off in the hierarchy;
    // hooks follow the second, not the first.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(recorder.IsActiveAndEnabled());

    // Awake was only postponed: it runs inside this call, without a frame, and Start follows in
    // the next frame.
    parent.SetActive(true);
    EXPECT_THAT(m_Journal, ElementsAre("c.Awake", "c.OnEnable"));
    m_Engine.Frame(1.0f / 60.0f);
    EXPECT_THAT(Only(m_Journal, "Start"), ElementsAre("c.Start"));
}

TEST_F(LifecycleTest, ActivationCascadesAndAwakeRunsOnce)
{
    GameObject& root = m_Scene.CreateGameObject("Root");
    GameObject& child = m_Scene.CreateGameObject("Child", &root.GetTransform());
    root.AddComponent<HookRecorder>(m_Journal, "root");
    child.AddComponent<HookRecorder>(m_Journal, "child");
    m_Journal.clear();

    // Both objects are already awake, so switching off and on repeats OnDisable and OnEnable but
    // not Awake.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_THAT(m_Journal,
                ElementsAre("root.OnDisable", "child.OnDisable", "root.OnEnable", "child.OnEnable"));

    // A child switched off stays off when the parent comes back.
    m_Journal.clear();
    child.SetActive(false);
    root.SetActive(false);
    root.SetActive(true);
    // The child is disabled once, by its own switch. Turning the root off sends it no second
    // OnDisable, and turning the root on leaves it alone.
    EXPECT_THAT(m_Journal, ElementsAre("child.OnDisable", "root.OnDisable", "root.OnEnable"));
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotEnabledNorUpdated)
{
    GameObject& object = m_Scene.CreateGameObject("A");
    object.SetActive(false);
    auto& recorder = object.AddComponent<HookRecorder>(m_Journal, "a");
    // Disabled before its object is first activated. Activation still calls Awake, since that
    // depends on the object being active and not on this flag; OnEnable, Start and the per-frame
    // calls wait until the component is enabled.
    recorder.SetEnabled(false);
    object.SetActive(true);
    m_Engine.RunFrames(2);
    EXPECT_THAT(m_Journal, ElementsAre("a.Awake"));

    recorder.SetEnabled(true);
    m_Engine.Frame(1.0f / 60.0f);
    EXPECT_THAT(m_Journal, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, PassesFollowExecutionOrderThenCreation)
{
    GameObject& object = m_Scene.CreateGameObject("A");
    // Added out of order on purpose: sorting gives -300, -60, 0, 0, 10, and the two components
    // with order 0 keep the order in which they were added.
    object.AddComponent<HookRecorder>(m_Journal, "late", 10);
    object.AddComponent<HookRecorder>(m_Journal, "storage", -300);
    object.AddComponent<HookRecorder>(m_Journal, "plain1");
    object.AddComponent<HookRecorder>(m_Journal, "menus", -60);
    object.AddComponent<HookRecorder>(m_Journal, "plain2");
    m_Engine.Frame(1.0f / 60.0f);
    EXPECT_THAT(Only(m_Journal, "Update"), ElementsAre("storage.Update", "menus.Update", "plain1.Update",
                                                       "plain2.Update", "late.Update"));
    EXPECT_THAT(Only(m_Journal, "Start"),
                ElementsAre("storage.Start", "menus.Start", "plain1.Start", "plain2.Start", "late.Start"));
}

TEST_F(LifecycleTest, ObjectsActivatedTogetherAwakeInExecutionOrder)
{
    GameObject& levelRoot = m_Scene.CreateGameObject("Level");
    GameObject& managers = m_Scene.CreateGameObject("Managers");
    levelRoot.SetActive(false);
    managers.SetActive(false);
    GameObject& enemy = m_Scene.CreateGameObject("Enemy", &levelRoot.GetTransform());
    enemy.AddComponent<HookRecorder>(m_Journal, "enemy");
    managers.AddComponent<HookRecorder>(m_Journal, "level", -65);
    managers.AddComponent<HookRecorder>(m_Journal, "game", -70);

    // The level root stands first here, so activating the objects one by one would wake the enemy
    // first. Together, the components of both trees are sorted as one group: -70, -65, then the
    // enemy's 0.
    GameObject* const together[] = {&levelRoot, &managers};
    m_Scene.SetActiveTogether(together, true);
    EXPECT_THAT(Only(m_Journal, "Awake"), ElementsAre("game.Awake", "level.Awake", "enemy.Awake"));
}

TEST_F(LifecycleTest, PhysicsStepCallsFollowTheFixedStep)
{
    GameObject& object = m_Scene.CreateGameObject("A");
    object.AddComponent<HookRecorder>(m_Journal, "a");
    Time::SetFixedDeltaTime(0.02f);
    // Each frame adds half a step, so a step falls due in every second frame and the last half
    // stays unspent. The first frame has no step, which lets Start run before the first
    // FixedUpdate.
    m_Engine.RunFrames(7, 0.01f); // 0.07 s of game time: three whole steps
    EXPECT_EQ(Only(m_Journal, "FixedUpdate").size(), 3u);
    EXPECT_EQ(Only(m_Journal, "Update").size(), 7u);
}

class SpawnsInUpdate : public Component
{
public:
    explicit SpawnsInUpdate(Journal& io_Journal) : m_Journal(&io_Journal) {}

protected:
    void Update() override
    {
        // Without this flag every Update would add another recorder.
        if (!m_Spawned)
        {
            m_Spawned = true;
            // Adds to the object while the scene is going through its Update calls, so the pass
            // has to cope with a component that appears midway.
            GetGameObject().AddComponent<HookRecorder>(*m_Journal, "spawned");
        }
    }

private:
    Journal* m_Journal;
    bool m_Spawned = false;
};

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame)
{
    GameObject& object = m_Scene.CreateGameObject("A");
    object.AddComponent<SpawnsInUpdate>(m_Journal);
    m_Engine.Frame(1.0f / 60.0f);
    // The new component also misses the LateUpdate of the frame it was added in, although that
    // pass comes after the addition.
    EXPECT_THAT(m_Journal, ElementsAre("spawned.Awake", "spawned.OnEnable"))
        << "no per-frame call before Start";
    m_Journal.clear();
    m_Engine.Frame(1.0f / 60.0f);
    EXPECT_THAT(m_Journal, ElementsAre("spawned.Start", "spawned.Update", "spawned.LateUpdate"));
}

} // namespace
} // namespace Lumo::Engine::Tests
