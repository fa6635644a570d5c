/*
 * Checks a trigger volume that turns active when an object with a counted tag enters and inactive
 * when one leaves. Visitors wait outside, are moved in or out by setting their position, and are
 * noticed once Frames has run the scene. The tests then compare the active flag, the recorded
 * objects and the order of the callbacks, which the fixture logs as words in m_Calls.
 */
#include "game/objects/TriggerCheckBase.h"

#include "tests/game/characters/CharacterTestScene.h"

#include <gmock/gmock.h>

namespace Lumo::Game::Testing
{
namespace
{

using OrvaneSDKSlim::TriggerCheckBase;
using ::testing::ElementsAre;

// A volume that counts characters and bullets, and visitors (kinematic spheres) with a tag each.
class TriggerCheckBaseTest : public CharacterTestScene
{
protected:
    TriggerCheckBaseTest()
    {
        Engine::GameObject& volume = Spawn("Volume");
        auto& box = volume.AddComponent<Engine::BoxCollider>();
        // The box reaches one unit from the origin on each axis, far from the visitors' waiting
        // place at x = 10.
        box.SetSize(glm::vec3(2.0f));
        box.SetIsTrigger(true);
        m_Check = &volume.AddComponent<TriggerCheckBase>();
        m_Check->TagsToCheck = {eTags::Character, eTags::Bullet};
        m_Check->OnIsActive = [this] { m_Calls.push_back("active"); };
        m_Check->OnIsNotActive = [this] { m_Calls.push_back("inactive"); };
    }

    Engine::GameObject& Visitor(const std::string& i_Name, const std::string& i_Tag)
    {
        Engine::GameObject& visitor = Spawn(i_Name, {10.0f, 0.0f, 0.0f});
        visitor.SetTag(i_Tag);
        // A kinematic body is not moved by gravity or contacts, so a visitor stays where the test
        // puts it.
        visitor.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
        visitor.AddComponent<Engine::SphereCollider>().SetRadius(0.25f);
        return visitor;
    }

    void MoveIn(Engine::GameObject& io_Visitor) { io_Visitor.GetTransform().SetPosition(glm::vec3(0.0f)); }
    void MoveOut(Engine::GameObject& io_Visitor)
    {
        io_Visitor.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    }

    std::vector<Engine::GameObject*> Inside() const
    {
        std::vector<Engine::GameObject*> inside;
        for (const Engine::Ref<Engine::GameObject>& object : m_Check->ObjectsInsideTrigger)
            inside.push_back(object.Get());
        return inside;
    }

    TriggerCheckBase* m_Check = nullptr;
    std::vector<std::string> m_Calls;
};

TEST_F(TriggerCheckBaseTest, ACountedObjectMakesItActiveUntilItLeaves)
{
    Engine::GameObject& hero = Visitor("Hero", "Character");
    MoveIn(hero);
    // Several frames inside must still give a single "active" call: staying is not entering again.
    Frames(3);
    EXPECT_TRUE(m_Check->IsActive);
    EXPECT_THAT(Inside(), ElementsAre(&hero));
    EXPECT_THAT(m_Calls, ElementsAre("active"));

    MoveOut(hero);
    Frames(1);
    EXPECT_FALSE(m_Check->IsActive);
    EXPECT_TRUE(Inside().empty());
    EXPECT_THAT(m_Calls, ElementsAre("active", "inactive"));
}

TEST_F(TriggerCheckBaseTest, ObjectsWithOtherTagsAreIgnored)
{
    Engine::GameObject& ground = Visitor("Rock", "Ground");
    MoveIn(ground);
    Frames(2);
    MoveOut(ground);
    Frames(1);
    EXPECT_FALSE(m_Check->IsActive);
    EXPECT_TRUE(m_Calls.empty());
}

// One active state for the whole volume: the second counted object is not recorded, and the
// first to leave makes the volume inactive although the other is still inside; the one inside
// makes it active again by the next physics step at the latest.
TEST_F(TriggerCheckBaseTest, TheVolumeTracksASingleState)
{
    Engine::GameObject& hero = Visitor("Hero", "Character");
    Engine::GameObject& bullet = Visitor("Shot", "Bullet");
    MoveIn(hero);
    Frames(1);
    // The bullet lies about 0.71 from the hero, more than the two radii of 0.25 together, so the
    // spheres do not touch. It still fits in the box, reaching 0.75 of 1.
    bullet.GetTransform().SetPosition({0.5f, 0.5f, 0.0f});
    Frames(1);
    EXPECT_THAT(Inside(), ElementsAre(&hero));

    MoveOut(bullet);
    Frames(1);
    // At least two calls, not exactly two, because the hero may already have made the volume
    // active again within this frame. The check also guards the index below.
    ASSERT_GE(m_Calls.size(), 2u);
    EXPECT_EQ(m_Calls[1], "inactive");
    Frames(1);
    EXPECT_THAT(m_Calls, ElementsAre("active", "inactive", "active"));
    EXPECT_TRUE(m_Check->IsActive);
    EXPECT_THAT(Inside(), ElementsAre(&hero));
}

TEST_F(TriggerCheckBaseTest, ResetForgetsEverythingAndCallbacksAreOptional)
{
    m_Check->OnIsActive = nullptr;
    m_Check->OnIsNotActive = nullptr;
    Engine::GameObject& hero = Visitor("Hero", "Character");
    MoveIn(hero);
    Frames(1);
    ASSERT_TRUE(m_Check->IsActive);
    // The hero is still physically inside after the reset. No frame runs before it is moved out,
    // so the volume gets no chance to record it again, and the departure must leave the cleared
    // state as it is.
    m_Check->Reset();
    EXPECT_FALSE(m_Check->IsActive);
    EXPECT_TRUE(Inside().empty());
    MoveOut(hero);
    Frames(1);
    EXPECT_FALSE(m_Check->IsActive);
}

} // namespace
} // namespace Lumo::Game::Testing
