/*
 * Checks object pools from baking to reset: copies of templates are parked inactive under one node
 * per pool type, handed out by Dequeue and parked again by Queue. A pool type has a list of
 * available objects and one of active objects, and the tests follow objects as they pass between
 * the two. Templates come from a temporary asset folder, and definitions are read from JSON as
 * they would be for a real scene. A pool manager is given its definitions while inactive, because
 * it sets up its pools when it awakes.
 */
#include "framework/core/PoolManager.h"

#include "engine/assets/JsonFields.h"
#include "engine/core/Random.h"
#include "framework/core/GameManagerBase.h"
#include "tests/engine/assets/AssetFolder.h"
#include "tests/engine/prefs/LogCapture.h"
#include "tests/framework/core/FrameworkTestScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace OrvaneSDKSlim::Tests
{
namespace
{

using Lumo::Engine::GameObject;
using Lumo::Engine::Ref;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PoolManagerTest : public ::testing::Test
{
protected:
    PoolManagerTest()
    {
        m_Assets.Write("templates/Icon.json", R"({"name": "Icon"})");
        m_Assets.Write("templates/Star.json", R"({"name": "Star"})");
        // A fixed seed makes the random picks of list pools the same on each run.
        Lumo::Engine::Random::InitState(99);
    }

    // Needs the asset database to turn template paths into templates. Problems fail the test, yet
    // a null inside ItemTemplates is accepted.
    PoolConfig Config(std::string_view i_Json)
    {
        PoolConfig config;
        const auto problems =
            Lumo::Engine::JsonFields::ReadRecord(config, i_Json, "<test>", &m_Assets.Assets());
        EXPECT_TRUE(problems.empty());
        return config;
    }

    // A pool manager awoken with these definitions (set before it awakes, as a loaded scene does).
    PoolManager& Create(std::initializer_list<std::pair<ePoolType, PoolConfig>> i_Definitions,
                        bool i_BakedHolder = false)
    {
        GameObject& object = m_Scene.Scene().CreateGameObject("Pools");
        // Deactivated before the component is added, which puts off its awakening until
        // SetActive(true) below. By then the definitions and the holder are in place.
        object.SetActive(false);
        PoolManager& pools = object.AddComponent<PoolManager>();
        for (const auto& [type, config] : i_Definitions)
            pools.PoolItemsDefinition.Set(type, config);
        // Imitates pools made at design time: a holder with one node per type, named after the
        // type, and two inactive copies under each node whatever InitialQuantity says.
        if (i_BakedHolder)
        {
            Lumo::Engine::Transform& holder =
                m_Scene.Scene().CreateGameObject("Pool Holder", &object.GetTransform()).GetTransform();
            for (const auto& [type, config] : i_Definitions)
            {
                Lumo::Engine::Transform& node =
                    m_Scene.Scene().CreateGameObject(std::string(PoolTypeName(type)), &holder).GetTransform();
                for (int i = 0; i < 2; ++i)
                    m_Scene.Scene().CreateGameObject("Baked " + std::to_string(i), &node).SetActive(false);
            }
            pools.PoolHolder = &holder;
        }
        object.SetActive(true);
        return pools;
    }

    // Keeps the order of the list, which the tests rely on, and writes a marker for a destroyed
    // object where reading its name would fail.
    static std::vector<std::string> Names(const ObjectList& i_List)
    {
        std::vector<std::string> names;
        for (const Ref<GameObject>& object : i_List.List)
            names.push_back(object ? object->Name() : "<gone>");
        return names;
    }

    Lumo::Engine::Tests::AssetFolder m_Assets;
    FrameworkTestScene m_Scene;
};

TEST_F(PoolManagerTest, BakingMakesTheHolderNodesAndParkedCopies)
{
    PoolManager& pools = Create(
        {{ePoolType::CoinUI, Config(R"({"ItemTemplate": "templates/Icon.json", "InitialQuantity": 2})")},
         {ePoolType::CollectableUI, Config(R"({"UseList": true, "ItemTemplates": ["templates/Icon.json", null,
                                             "templates/Star.json"], "InitialQuantity": 2})")}});
    ASSERT_TRUE(pools.PoolHolder);
    EXPECT_EQ(pools.PoolHolder->GetGameObject().Name(), "Pool Holder");
    EXPECT_EQ(pools.PoolHolder->Parent(), &pools.GetTransform());
    // One node for each of the two defined types.
    EXPECT_EQ(pools.PoolHolder->ChildCount(), 2u);

    const Ref<Lumo::Engine::Transform>& coinNode = pools.PoolHolderType.At(ePoolType::CoinUI);
    ASSERT_TRUE(coinNode);
    EXPECT_EQ(coinNode->GetGameObject().Name(), "CoinUI");
    EXPECT_THAT(Names(pools.AvailableObjects.At(ePoolType::CoinUI)),
                ElementsAre("CoinUI Pool 0", "CoinUI Pool 1"));
    // InitialQuantity counts copies per template, and the null is skipped: 2 templates times 2
    // give 4 copies. The number is the round, so both templates get a 0 before either gets a 1.
    EXPECT_THAT(Names(pools.AvailableObjects.At(ePoolType::CollectableUI)),
                ElementsAre("CollectableUI Pool 0", "CollectableUI Pool 0", "CollectableUI Pool 1",
                            "CollectableUI Pool 1"));
    EXPECT_TRUE(pools.ActiveObjects.At(ePoolType::CoinUI).List.empty());
    for (const Ref<GameObject>& copy : pools.AvailableObjects.At(ePoolType::CoinUI).List)
    {
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->GetTransform().Parent(), coinNode.Get());
    }
}

TEST_F(PoolManagerTest, PoolsBakedAtDesignTimeAreOnlyListed)
{
    PoolManager& pools = Create(
        {{ePoolType::CoinUI, Config(R"({"ItemTemplate": "templates/Icon.json", "InitialQuantity": 5})")}},
        true);
    // The definition asks for 5, but the two baked copies are taken as they are and no more are
    // made.
    EXPECT_THAT(Names(pools.AvailableObjects.At(ePoolType::CoinUI)), ElementsAre("Baked 0", "Baked 1"));
    EXPECT_EQ(pools.PoolHolderType.At(ePoolType::CoinUI)->GetGameObject().Name(), "CoinUI");
    EXPECT_TRUE(pools.ActiveObjects.At(ePoolType::CoinUI).List.empty());
}

TEST_F(PoolManagerTest, DequeueHandsOutTheMostRecentlyParkedFirst)
{
    PoolManager& pools = Create(
        {{ePoolType::CoinUI, Config(R"({"ItemTemplate": "templates/Icon.json", "InitialQuantity": 3})")}});
    // Copies 0, 1 and 2 are parked in that order and taken from the back, so number 2 comes out
    // first.
    GameObject* const first = pools.Dequeue(ePoolType::CoinUI);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "CoinUI Pool 2");
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(pools.AvailableObjects.At(ePoolType::CoinUI).List.size(), 2u);
    EXPECT_THAT(pools.ActiveObjects.At(ePoolType::CoinUI).List, ElementsAre(Ref<GameObject>(first)));

    GameObject* const placed = pools.Dequeue(ePoolType::CoinUI, glm::vec3(1.0f, 2.0f, 3.0f));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Name(), "CoinUI Pool 1");
    EXPECT_EQ(placed->GetTransform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));

    // Parking puts it at the back of the list again, ahead of copy 0, so the next call answers the
    // same object.
    pools.Queue(ePoolType::CoinUI, *first);
    EXPECT_EQ(pools.Dequeue(ePoolType::CoinUI), first);

    // Unlike Dequeue, this leaves the copy inactive for the caller to switch on. It still counts
    // as active for the pool, which makes three with the two handed out above.
    GameObject* const inactive = pools.DequeueObject(ePoolType::CoinUI);
    ASSERT_NE(inactive, nullptr);
    EXPECT_FALSE(inactive->ActiveSelf());
    EXPECT_EQ(pools.ActiveObjects.At(ePoolType::CoinUI).List.size(), 3u);
}

TEST_F(PoolManagerTest, AnEmptyPoolMakesANewCopyCountedAsActive)
{
    // Without InitialQuantity nothing is parked, so the first request already has to make a copy.
    PoolManager& pools = Create({{ePoolType::CoinUI, Config(R"({"ItemTemplate": "templates/Icon.json"})")}});
    ASSERT_TRUE(pools.AvailableObjects.At(ePoolType::CoinUI).List.empty());
    GameObject* const copy = pools.Dequeue(ePoolType::CoinUI);
    ASSERT_NE(copy, nullptr);
    // A copy made on demand gets no number, and its name ends with the space.
    EXPECT_EQ(copy->Name(), "CoinUI Pool ");
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(copy->GetTransform().Parent(), pools.PoolHolderType.At(ePoolType::CoinUI).Get());
    EXPECT_THAT(pools.ActiveObjects.At(ePoolType::CoinUI).List, ElementsAre(Ref<GameObject>(copy)));
}

TEST_F(PoolManagerTest, NothingToCopyGivesNull)
{
    // One definition has no template and the other an empty list of them. Both requests must fail
    // without leaving a null entry among the active objects.
    PoolManager& pools = Create(
        {{ePoolType::CoinUI, PoolConfig{}}, {ePoolType::CollectableUI, Config(R"({"UseList": true})")}});
    EXPECT_EQ(pools.Dequeue(ePoolType::CoinUI), nullptr);
    EXPECT_EQ(pools.Dequeue(ePoolType::CollectableUI), nullptr);
    EXPECT_TRUE(pools.ActiveObjects.At(ePoolType::CoinUI).List.empty());
}

TEST_F(PoolManagerTest, ParkingTwiceChangesNothingAndAStrangerIsAdopted)
{
    PoolManager& pools = Create(
        {{ePoolType::CoinUI, Config(R"({"ItemTemplate": "templates/Icon.json", "InitialQuantity": 1})")}});
    GameObject* const copy = pools.Dequeue(ePoolType::CoinUI);
    ASSERT_NE(copy, nullptr);
    pools.Queue(ePoolType::CoinUI, *copy);
    // A second entry for the same object would let two callers be handed one copy, so the list has
    // to stay at one.
    pools.Queue(ePoolType::CoinUI, *copy);
    EXPECT_EQ(pools.AvailableObjects.At(ePoolType::CoinUI).List.size(), 1u);
    EXPECT_TRUE(pools.ActiveObjects.At(ePoolType::CoinUI).List.empty());

    GameObject& stranger = m_Scene.Scene().CreateGameObject("Stranger");
    stranger.GetTransform().SetPosition(glm::vec3(4.0f, 5.0f, 6.0f));
    stranger.GetTransform().SetEulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));
    // An object the pool never made is taken in like a returned copy: renamed, switched off, moved
    // under the type's node, and stripped of its position and rotation.
    pools.Queue(ePoolType::CoinUI, stranger);
    EXPECT_EQ(pools.AvailableObjects.At(ePoolType::CoinUI).List.size(), 2u);
    EXPECT_EQ(stranger.Name(), "CoinUI Pool ");
    EXPECT_FALSE(stranger.ActiveSelf());
    EXPECT_EQ(stranger.GetTransform().Parent(), pools.PoolHolderType.At(ePoolType::CoinUI).Get());
    EXPECT_EQ(stranger.GetTransform().Position(), glm::vec3(0.0f));
    // The quaternion's first argument is w, so this is the identity rotation.
    EXPECT_EQ(stranger.GetTransform().Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(PoolManagerTest, AGameResetParksEveryActiveObjectAtTheOrigin)
{
    PoolManager& pools = Create(
        {{ePoolType::CoinUI, Config(R"({"ItemTemplate": "templates/Icon.json", "InitialQuantity": 1})")},
         {ePoolType::CollectableEarnMessage, Config(R"({"ItemTemplate": "templates/Star.json"})")}});
    // With one coin copy parked, the second coin request makes a new one, and the earn message has
    // none parked at all. The reset therefore has to cover made and baked copies alike.
    std::vector<GameObject*> out = {pools.Dequeue(ePoolType::CoinUI, glm::vec3(3.0f)),
                                    pools.Dequeue(ePoolType::CoinUI, glm::vec3(5.0f)),
                                    pools.Dequeue(ePoolType::CollectableEarnMessage)};
    // The event is static, so the test raises it directly without a game manager in the scene.
    GameManagerV1::GameManagerBase::OnGameReset.Invoke();
    for (GameObject* const object : out)
    {
        ASSERT_NE(object, nullptr);
        EXPECT_FALSE(object->ActiveSelf());
        EXPECT_EQ(object->GetTransform().Position(), glm::vec3(0.0f));
    }
    EXPECT_TRUE(pools.ActiveObjects.At(ePoolType::CoinUI).List.empty());
    EXPECT_TRUE(pools.ActiveObjects.At(ePoolType::CollectableEarnMessage).List.empty());
    // The one baked copy and the one made on demand: the pool keeps what it grew by.
    EXPECT_EQ(pools.AvailableObjects.At(ePoolType::CoinUI).List.size(), 2u);

    // Disabled, the manager no longer hears resets.
    GameObject* const again = pools.Dequeue(ePoolType::CoinUI);
    // Without this the reset below would park the object, as it did above.
    pools.SetEnabled(false);
    GameManagerV1::GameManagerBase::OnGameReset.Invoke();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->ActiveSelf());
}

TEST_F(PoolManagerTest, AListPoolHandsOutParkedCopiesInRandomOrder)
{
    PoolManager& pools = Create(
        {{ePoolType::CollectableUI,
          Config(R"({"UseList": true, "ItemTemplates": ["templates/Icon.json"], "InitialQuantity": 6})")}});
    bool notLast = false;
    for (int i = 0; i < 20; ++i)
    {
        // The entry that a plain pool would hand out, noted before the request takes one away.
        const Ref<GameObject> last = pools.AvailableObjects.At(ePoolType::CollectableUI).List.back();
        GameObject* const picked = pools.Dequeue(ePoolType::CollectableUI);
        ASSERT_NE(picked, nullptr);
        notLast = notLast || picked != last.Get();
        // Parked again at once, so each of the 20 rounds chooses among all 6 copies.
        pools.Queue(ePoolType::CollectableUI, *picked);
    }
    // One pick from elsewhere in the list is enough. A pool that took the back each time would
    // never set the flag.
    EXPECT_TRUE(notLast);
}

TEST_F(PoolManagerTest, AParkedCopyDestroyedFromOutsideIsNeverHandedOut)
{
    PoolManager& pools = Create(
        {{ePoolType::CoinUI, Config(R"({"ItemTemplate": "templates/Icon.json", "InitialQuantity": 2})")}});
    GameObject& last = *pools.AvailableObjects.At(ePoolType::CoinUI).List.back();
    // The list still holds a reference to the destroyed copy at its back, the very place Dequeue
    // takes from, so the pool has to pass over it to reach copy 0.
    m_Scene.Scene().DestroyImmediate(last);
    GameObject* const picked = pools.Dequeue(ePoolType::CoinUI);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->Name(), "CoinUI Pool 0");
}

TEST_F(PoolManagerTest, AnUndefinedTypeIsAConfigurationError)
{
    PoolManager& pools = Create({});
    // Capturing starts after the manager is created, so the errors below stem from the two calls
    // alone.
    const Lumo::Engine::Tests::LogCapture log;
    EXPECT_EQ(pools.Dequeue(ePoolType::CoinUI), nullptr);
    GameObject& object = m_Scene.Scene().CreateGameObject("Loose");
    pools.Queue(ePoolType::CoinUI, object);
    // A refused object is left as it was and not switched off.
    EXPECT_TRUE(object.ActiveSelf());
    // Exactly two errors in call order, one from Dequeue and one from Queue, both naming the type.
    EXPECT_THAT(log.Texts(Lumo::Engine::LogLevel::Error),
                ElementsAre(HasSubstr("no pool is defined for 'CoinUI'"), HasSubstr("'CoinUI'")));
}

TEST_F(PoolManagerTest, PrebakeReplacesEveryChild)
{
    PoolManager& pools = Create(
        {{ePoolType::CoinUI, Config(R"({"ItemTemplate": "templates/Icon.json", "InitialQuantity": 1})")}});
    m_Scene.Scene().CreateGameObject("Leftover", &pools.GetTransform());
    pools.Prebake();
    // Both the leftover and the holder made on awakening are gone as soon as Prebake returns, and
    // one new holder stands in their place.
    ASSERT_EQ(pools.GetTransform().ChildCount(), 1u);
    EXPECT_EQ(pools.GetTransform().Child(0).GetGameObject().Name(), "Pool Holder");
    // One entry and not two: the lists are built anew along with the copies.
    EXPECT_EQ(pools.AvailableObjects.At(ePoolType::CoinUI).List.size(), 1u);

    // Reads the lists back from the nodes in the scene. Called on pools already listed, it must
    // not enter a copy twice.
    pools.CreateFromExistingTransforms();
    EXPECT_THAT(Names(pools.AvailableObjects.At(ePoolType::CoinUI)), ElementsAre("CoinUI Pool 0"));
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
