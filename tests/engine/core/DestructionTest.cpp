/*
 * Exercises the ways objects, components and whole scenes go away, and what other code sees
 * meanwhile. Destroy only marks its target: look-ups stop finding it at once, while the object
 * lives until the end of the frame; DestroyImmediate and ClearForLoad take effect within the call.
 * HookRecorder components write their hooks into a journal that the tests compare in order, and
 * Ref handles show whether a target is still alive without touching it.
 */
#include "engine/core/Engine.h"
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

// The order of the members matters: the scene reference is taken from the engine, so the engine
// must be built before it, and members are destroyed in reverse, which leaves the journal for
// last.
class DestructionTest : public ::testing::Test
{
protected:
    Journal m_Journal; // outlives the engine: teardown hooks still write to it
    Engine m_Engine;
    Scene& m_Scene = m_Engine.GetScene();
};

// Destroys its own object from Update, as an enemy that dies does.
class SelfDestroyer : public Component
{
public:
    bool m_Destroy = false;

protected:
    void Update() override
    {
        if (m_Destroy)
            GetScene().Destroy(GetGameObject());
    }
};

TEST_F(DestructionTest, DestroyWaitsForEndOfFrameThenReferencesReadNull)
{
    Time::SetFixedDeltaTime(10.0f); // no physics steps in the journal
    GameObject& object = m_Scene.CreateGameObject("Enemy");
    GameObject& child = m_Scene.CreateGameObject("Gun", &object.GetTransform());
    auto& destroyer = object.AddComponent<SelfDestroyer>();
    object.AddComponent<HookRecorder>(m_Journal, "enemy");
    child.AddComponent<HookRecorder>(m_Journal, "gun");
    const Ref<GameObject> objectRef = object;
    const Ref<HookRecorder> childRecorder = child.GetComponent<HookRecorder>();
    // This frame gets Start out of the way, so that after the clear the journal holds nothing but
    // the frame of the destruction.
    m_Engine.Frame(1.0f / 60.0f);
    m_Journal.clear();

    // Only the parent is destroyed, yet the child goes with it. Both objects finish Update and
    // LateUpdate, then every OnDisable comes before the first OnDestroy, parent ahead of child in
    // each pass.
    destroyer.m_Destroy = true;
    m_Engine.Frame(1.0f / 60.0f);
    // The rest of the frame still ran for the doomed objects, then they went.
    EXPECT_THAT(m_Journal,
                ElementsAre("enemy.Update", "gun.Update", "enemy.LateUpdate", "gun.LateUpdate",
                            "enemy.OnDisable", "gun.OnDisable", "enemy.OnDestroy", "gun.OnDestroy"));
    EXPECT_TRUE(objectRef.IsNull());
    EXPECT_TRUE(childRecorder.IsNull());
    EXPECT_EQ(m_Scene.ObjectCount(), 0u);
    EXPECT_TRUE(m_Scene.Roots().empty());
}

TEST_F(DestructionTest, ObjectAwaitingDestructionIsInvisibleToLookUps)
{
    GameObject& object = m_Scene.CreateGameObject("Barrel");
    object.AddComponent<HookRecorder>(m_Journal, "barrel");
    m_Scene.Destroy(object);
    // No frame has run since Destroy, so both the search by type and the search by name must skip
    // the object on the mark alone.
    EXPECT_EQ(m_Scene.FindObjectOfType<HookRecorder>(), nullptr);
    EXPECT_EQ(m_Scene.Find("Barrel"), nullptr);
    EXPECT_TRUE(Ref<GameObject>(object)) << "the object itself lives until the end of the frame";
}

TEST_F(DestructionTest, DestroyImmediateRemovesNowAndDetachesFromParent)
{
    GameObject& parent = m_Scene.CreateGameObject("Car");
    GameObject& glass = m_Scene.CreateGameObject("Glass", &parent.GetTransform());
    glass.AddComponent<HookRecorder>(m_Journal, "glass");
    const Ref<GameObject> glassRef = glass;
    // The plain reference to the glass is dead after this call; only the Ref may still be asked.
    // No frame has run, which is why the expected hooks contain no Start.
    m_Scene.DestroyImmediate(glass);
    EXPECT_TRUE(glassRef.IsNull());
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0u);
    EXPECT_THAT(m_Journal,
                ElementsAre("glass.Awake", "glass.OnEnable", "glass.OnDisable", "glass.OnDestroy"));
    m_Engine.RunFrames(2); // nothing dangling in the pass lists
}

TEST_F(DestructionTest, DestroyingAComponentKeepsTheObject)
{
    GameObject& object = m_Scene.CreateGameObject("A");
    auto& recorder = object.AddComponent<HookRecorder>(m_Journal, "a");
    const Ref<HookRecorder> ref = recorder;
    m_Scene.Destroy(recorder);
    // The component is already hidden from its object before the frame that really removes it.
    EXPECT_EQ(object.GetComponent<HookRecorder>(), nullptr);
    m_Engine.Frame(1.0f / 60.0f);
    EXPECT_TRUE(ref.IsNull());
    EXPECT_EQ(object.ComponentCount(), 1u) << "only the Transform is left";
    EXPECT_THAT(Only(m_Journal, "OnDestroy"), ElementsAre("a.OnDestroy"));
}

TEST_F(DestructionTest, NeverAwokenComponentGetsNoDestroyHook)
{
    GameObject& object = m_Scene.CreateGameObject("Hidden");
    // Must come before AddComponent, which would otherwise call Awake at once. With no Awake,
    // destruction owes neither OnDisable nor OnDestroy and the journal stays empty.
    object.SetActive(false);
    object.AddComponent<HookRecorder>(m_Journal, "hidden");
    m_Scene.Destroy(object);
    m_Engine.Frame(1.0f / 60.0f);
    EXPECT_THAT(m_Journal, IsEmpty());
}

TEST_F(DestructionTest, SlotReuseDoesNotReviveOldReferences)
{
    Ref<GameObject> old = m_Scene.CreateGameObject("Old");
    m_Scene.DestroyImmediate(*old.Get());
    GameObject& fresh = m_Scene.CreateGameObject("Fresh");
    // A handle pairs a slot index with a generation. The new object gets the same index, so only
    // the generation tells the two apart; comparing indices alone would make the old reference
    // point at the new object.
    EXPECT_EQ(fresh.Handle().Index, old.Handle().Index) << "the slot is reused";
    EXPECT_TRUE(old.IsNull()) << "but the old generation stays dead";
}

TEST_F(DestructionTest, ClearForLoadKeepsMarkedRoots)
{
    GameObject& managers = m_Scene.CreateGameObject("Managers");
    GameObject& child = m_Scene.CreateGameObject("Storage", &managers.GetTransform());
    m_Scene.CreateGameObject("Level");
    m_Scene.KeepAcrossLoads(child); // marks its root
    m_Scene.ClearForLoad();
    ASSERT_EQ(m_Scene.Roots().size(), 1u);
    EXPECT_EQ(m_Scene.Roots().front()->GetGameObject().Name(), "Managers");
    // Two objects remain, the kept root and the child through which it was marked; the unmarked
    // level is gone.
    EXPECT_EQ(m_Scene.ObjectCount(), 2u);
}

TEST_F(DestructionTest, SceneTeardownRunsDestroyHooks)
{
    {
        // The inner block destroys this engine before the check, while the fixture's journal is
        // still there to receive the hooks.
        Engine engine;
        engine.GetScene().CreateGameObject("A").AddComponent<HookRecorder>(m_Journal, "a");
    }
    EXPECT_THAT(Only(m_Journal, "OnDestroy"), ElementsAre("a.OnDestroy"));
}

} // namespace
} // namespace Lumo::Engine::Tests
