/*
 * Checks the life of a singleton manager: created on first access or placed in a scene, found
 * again, refused as a duplicate, kept over a load and replaced once destroyed. The fixture's scene
 * is where Instance() looks and creates, and the object count shows whether an access added
 * anything. CountingManager shares one static counter between the tests, which tells how often a
 * set-up really ran.
 */
#include "framework/core/Singleton.h"

#include "framework/core/StorageManager.h"
#include "framework/core/TypeName.h"
#include "tests/framework/core/FrameworkTestScene.h"

#include <gtest/gtest.h>
#include <vector>

namespace OrvaneSDKSlim::Tests
{

// Counts its set-ups. Outside the anonymous namespace, so that its full name reads plainly.
class CountingManager : public Singleton<CountingManager>
{
public:
    // Static, so it outlives each manager and can count set-ups across a destroyed instance and
    // its successor.
    static inline int s_AwakeEvents = 0;

    void Reflect(Lumo::Engine::Reflector& io_Reflector) { Singleton::Reflect(io_Reflector); }

protected:
    void OnAwakeEvent() override
    {
        Singleton::OnAwakeEvent();
        ++s_AwakeEvents;
    }
};

namespace
{

class SingletonTest : public ::testing::Test
{
protected:
    // The counter would otherwise carry over from the test before, and the exact counts expected
    // below would depend on test order.
    SingletonTest() { CountingManager::s_AwakeEvents = 0; }

    // An object carrying the manager, awoken only after the designers' flag is set.
    CountingManager& Place(const char* i_Name, bool i_KeepAcrossLoads = false,
                           Lumo::Engine::Transform* i_Parent = nullptr)
    {
        Lumo::Engine::GameObject& object = m_Scene.Scene().CreateGameObject(i_Name, i_Parent);
        // A component added to an active object awakes at once, before the caller could set
        // KeepAcrossLoads. Deactivating first delays the awake until SetActive(true).
        object.SetActive(false);
        CountingManager& manager = object.AddComponent<CountingManager>();
        manager.KeepAcrossLoads = i_KeepAcrossLoads;
        object.SetActive(true);
        return manager;
    }

    FrameworkTestScene m_Scene;
};

TEST_F(SingletonTest, InstanceCreatesANamedObjectWhenNoneExists)
{
    EXPECT_TRUE(CountingManager::IsInstanceNull());
    CountingManager* const manager = CountingManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(CountingManager::IsInstanceNull());
    EXPECT_EQ(manager->GetGameObject().Name(), "[Singleton] OrvaneSDKSlim.Tests.CountingManager");
    EXPECT_EQ(CountingManager::s_AwakeEvents, 1);
    // A second access returns the same manager and adds no object, so the count stays at 1.
    EXPECT_EQ(CountingManager::Instance(), manager);
    EXPECT_EQ(m_Scene.Scene().ObjectCount(), 1u);

    ASSERT_NE(StorageManager::Instance(), nullptr);
    EXPECT_EQ(StorageManager::Instance()->GetGameObject().Name(), "[Singleton] OrvaneSDKSlim.StorageManager");
}

TEST_F(SingletonTest, PlacedManagerRegistersItselfAndIsFound)
{
    CountingManager& placed = Place("Managers");
    EXPECT_FALSE(CountingManager::IsInstanceNull());
    EXPECT_EQ(CountingManager::Instance(), &placed);
    EXPECT_EQ(m_Scene.Scene().ObjectCount(), 1u);
    EXPECT_EQ(CountingManager::s_AwakeEvents, 1);
}

TEST_F(SingletonTest, SecondCopyDestroysItsWholeObjectAndTheFirstStays)
{
    CountingManager& first = Place("First");
    Lumo::Engine::GameObject& second = m_Scene.Scene().CreateGameObject("Second");
    Lumo::Engine::GameObject& child = m_Scene.Scene().CreateGameObject("Child", &second.GetTransform());
    // The Refs are taken while both objects live; they read null once their object is destroyed,
    // where a plain C++ reference would dangle.
    const Lumo::Engine::Ref<Lumo::Engine::GameObject> secondRef(second);
    const Lumo::Engine::Ref<Lumo::Engine::GameObject> childRef(child);

    // The object is active, so the awake and the duplicate check run inside AddComponent. The
    // component can still be read afterwards because its object goes only with the next frame.
    const CountingManager& duplicate = second.AddComponent<CountingManager>();
    EXPECT_TRUE(duplicate.IsDestroyedAsDuplicate());
    EXPECT_FALSE(first.IsDestroyedAsDuplicate());
    EXPECT_EQ(CountingManager::s_AwakeEvents, 1) << "the duplicate's OnAwakeEvent must not run";
    EXPECT_EQ(CountingManager::Instance(), &first);

    // One frame carries out the pending destruction, which takes the child along with the object
    // that held the duplicate.
    m_Scene.RunFrames(1);
    EXPECT_TRUE(secondRef.IsNull());
    EXPECT_TRUE(childRef.IsNull());
    EXPECT_EQ(CountingManager::Instance(), &first);
}

TEST_F(SingletonTest, IsInstanceNullNeverCreates)
{
    EXPECT_TRUE(CountingManager::IsInstanceNull());
    EXPECT_TRUE(CountingManager::IsInstanceNull());
    EXPECT_EQ(m_Scene.Scene().ObjectCount(), 0u);
}

TEST_F(SingletonTest, NothingIsCreatedWhileQuittingButAPlacedManagerIsStillFound)
{
    // The flag is static state of Application, so the test has to set it back at its end or later
    // tests could not create managers.
    Application::SetQuitting(true);
    EXPECT_EQ(CountingManager::Instance(), nullptr);
    EXPECT_EQ(m_Scene.Scene().ObjectCount(), 0u);

    // Registration happens on awake; a fresh access must also find it by searching the scene.
    Lumo::Engine::GameObject& object = m_Scene.Scene().CreateGameObject("Placed");
    CountingManager& placed = object.AddComponent<CountingManager>();
    EXPECT_EQ(CountingManager::Instance(), &placed);
    Application::SetQuitting(false);
}

TEST_F(SingletonTest, InstanceLivesInTheSceneOfTheRunningSession)
{
    Lumo::Engine::Engine other;
    {
        // The inner session takes over as the current one until the block ends, so the manager is
        // created in the other engine's scene and the fixture's scene stays empty.
        const Application::Session session(other.GetScene(), nullptr);
        ASSERT_NE(CountingManager::Instance(), nullptr);
        EXPECT_EQ(other.GetScene().ObjectCount(), 1u);
    }
    EXPECT_EQ(m_Scene.Scene().ObjectCount(), 0u);
}

TEST(SingletonWithoutSessionTest, InstanceIsNullAndNothingIsCreated)
{
    // Uses TEST without the fixture because constructing the fixture would start a session and
    // provide a scene.
    ASSERT_EQ(Application::CurrentScene(), nullptr);
    EXPECT_EQ(CountingManager::Instance(), nullptr);
    EXPECT_TRUE(CountingManager::IsInstanceNull());
}

TEST_F(SingletonTest, KeepAcrossLoadsDetachesFromTheParentAndSurvivesALoad)
{
    Lumo::Engine::GameObject& parent = m_Scene.Scene().CreateGameObject("Systems");
    const Lumo::Engine::Ref<Lumo::Engine::GameObject> parentRef(parent);
    CountingManager& manager = Place("Manager", true, &parent.GetTransform());
    const Lumo::Engine::Ref<CountingManager> managerRef(manager);

    // The manager has to leave its parent, since the parent is destroyed by the load and would
    // take its children with it.
    EXPECT_EQ(manager.GetTransform().Parent(), nullptr);
    EXPECT_TRUE(manager.GetGameObject().KeepsAcrossLoads());

    m_Scene.Scene().ClearForLoad();
    EXPECT_TRUE(parentRef.IsNull());
    ASSERT_FALSE(managerRef.IsNull());
    EXPECT_EQ(CountingManager::Instance(), &manager);
}

TEST_F(SingletonTest, AGoneInstanceReadsNullAndTheNextAccessMakesANewOne)
{
    CountingManager* const first = CountingManager::Instance();
    ASSERT_NE(first, nullptr);
    // Destroys at once, without waiting for a frame, so the very next access already has to notice
    // that the instance is gone.
    m_Scene.Scene().DestroyImmediate(first->GetGameObject());
    EXPECT_TRUE(CountingManager::IsInstanceNull());

    CountingManager* const second = CountingManager::Instance();
    ASSERT_NE(second, nullptr);
    // One set-up for each of the two instances, while only the second object is left in the scene.
    EXPECT_EQ(CountingManager::s_AwakeEvents, 2);
    EXPECT_EQ(m_Scene.Scene().ObjectCount(), 1u);
}

TEST(FullTypeNameTest, JoinsNamespacesWithDots)
{
    EXPECT_EQ(FullTypeName<StorageManager>(), "OrvaneSDKSlim.StorageManager");
    EXPECT_EQ(FullTypeName<Lumo::Engine::Scene>(), "Lumo.Engine.Scene");
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
