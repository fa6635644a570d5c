#include "game/objects/PlayerKickTrigger.h"

#include "game/characters/KickData.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

namespace Lumo::Game::Testing
{
namespace
{

using Characters::KickData;
using Objects::PlayerKickTrigger;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A kick volume (a trigger box 2 units wide) at the origin, in front of the player; characters are
// walked in and out of it by moving them.
class PlayerKickTriggerTest : public CharacterTestScene
{
protected:
    PlayerKickTriggerTest()
    {
        auto& box = m_Volume.AddComponent<Engine::BoxCollider>();
        box.SetSize({2.0f, 2.0f, 2.0f});
        box.SetIsTrigger(true);
    }

    // A character with a kinematic body tagged Character and one solid box collider per entry of
    // i_Colliders (offsets from the character).
    TestCharacter& Visitor(const std::string& i_Name, const CharacterBase::eTypeCharacter i_Type,
                           const std::vector<glm::vec3>& i_Colliders = {glm::vec3(0.0f)})
    {
        TestCharacter& visitor = SpawnCharacter(i_Name, k_Away, 5);
        visitor.Type = i_Type;
        visitor.GetGameObject().SetTag(std::string(TagName(eTags::Character)));
        visitor.GetGameObject().AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
        for (std::size_t i = 0; i < i_Colliders.size(); ++i)
        {
            Engine::GameObject& part =
                Spawn(fmt::format("{} part {}", i_Name, i), k_Away + i_Colliders[i], &visitor.GetTransform());
            part.AddComponent<Engine::BoxCollider>().SetSize(glm::vec3(0.3f));
        }
        return visitor;
    }
    void MoveTo(CharacterBase& io_Character, const glm::vec3 i_Position)
    {
        io_Character.GetTransform().SetPosition(i_Position);
        Frames(1);
    }

    static constexpr glm::vec3 k_Away{20.0f, 0.0f, 0.0f};

    Engine::GameObject& m_Volume = Spawn("Kick Volume");
    PlayerKickTrigger& m_Trigger = m_Volume.AddComponent<PlayerKickTrigger>();
};

// Each collider inside counts, so an enemy leaves the list only with its last collider.
TEST_F(PlayerKickTriggerTest, AnEnemyIsListedOncePerColliderInside)
{
    TestCharacter& enemy = Visitor("Enemy", CharacterBase::eTypeCharacter::Enemy,
                                   {glm::vec3(0.0f), glm::vec3(0.0f, 0.5f, 0.0f)});
    Frames(1);
    MoveTo(enemy, glm::vec3(0.0f));
    EXPECT_THAT(m_Trigger.Enemies(), ElementsAre(&enemy, &enemy));
    EXPECT_EQ(m_Trigger.GetCloseEnemy(), &enemy);

    MoveTo(enemy, k_Away);
    EXPECT_THAT(m_Trigger.Enemies(), IsEmpty());
    EXPECT_EQ(m_Trigger.GetCloseEnemy(), nullptr);
}

TEST_F(PlayerKickTriggerTest, OnlyEnemiesWithACharacterBodyAreListed)
{
    TestCharacter& player = Visitor("Player", CharacterBase::eTypeCharacter::Player);
    TestCharacter& neutral = Visitor("Neutral", CharacterBase::eTypeCharacter::Neutral);
    TestCharacter& untagged = Visitor("Untagged", CharacterBase::eTypeCharacter::Enemy);
    untagged.GetGameObject().SetTag("Untagged");
    Frames(1);
    for (TestCharacter* const visitor : {&player, &neutral, &untagged})
        MoveTo(*visitor, glm::vec3(0.0f));
    EXPECT_THAT(m_Trigger.Enemies(), IsEmpty());
}

// Nearest by squared distance to the volume; the dead are passed over; on a tie the earlier wins.
TEST_F(PlayerKickTriggerTest, TheClosestLivingEnemyIsChosen)
{
    TestCharacter& far = Visitor("Far", CharacterBase::eTypeCharacter::Enemy);
    TestCharacter& near = Visitor("Near", CharacterBase::eTypeCharacter::Enemy);
    TestCharacter& twin = Visitor("Twin", CharacterBase::eTypeCharacter::Enemy);
    Frames(1);
    MoveTo(far, {0.9f, 0.0f, 0.0f});
    MoveTo(near, {0.0f, 0.0f, 0.3f});
    MoveTo(twin, {0.3f, 0.0f, 0.0f});
    ASSERT_THAT(m_Trigger.Enemies(), ElementsAre(&far, &near, &twin));
    EXPECT_EQ(m_Trigger.GetCloseEnemy(), &near) << "the earlier of two at the same distance";

    near.SetHealthData(0, 5);
    EXPECT_EQ(m_Trigger.GetCloseEnemy(), &twin);
    twin.SetHealthData(0, 5);
    far.SetHealthData(0, 5);
    EXPECT_EQ(m_Trigger.GetCloseEnemy(), nullptr);
}

class KickLandingTest : public CharacterTestScene
{
protected:
    TestCharacter& m_Player = [this]() -> TestCharacter&
    {
        TestCharacter& player = SpawnCharacter("Player", {0.0f, 0.0f, 0.0f}, 5);
        player.Type = CharacterBase::eTypeCharacter::Player;
        return player;
    }();
    KickData m_Kick;
};

// The kick lands on the clip's event whatever the distance is by then: ten damage from the
// kicker's position, toward the target, naming the kicker.
TEST_F(KickLandingTest, TheEventDamagesTheTargetFromTheKicker)
{
    TestCharacter& enemy = SpawnCharacter("Enemy", {30.0f, 0.0f, 40.0f}, 25);
    m_Kick.IsKick = true;
    m_Kick.Enemy = &enemy;
    m_Kick.KickCreated(m_Player);

    EXPECT_EQ(enemy.Health(), 15);
    EXPECT_EQ(enemy.LastHitPosition, m_Player.GetTransform().Position());
    EXPECT_NEAR(glm::distance(enemy.LastHitDirection, glm::vec3(0.6f, 0.0f, 0.8f)), 0.0f, 1e-5f);
    EXPECT_EQ(m_Events.LastDamage.Character.Get(), &m_Player);
    EXPECT_FALSE(m_Kick.IsKick);
    EXPECT_TRUE(m_Kick.Enemy.IsNull());
}

TEST_F(KickLandingTest, WithoutALivingTargetTheKickOnlyClears)
{
    TestCharacter& dead = SpawnCharacter("Dead", {1.0f, 0.0f, 0.0f}, 5);
    dead.SetHealthData(0, 5);
    for (CharacterBase* const target :
         {static_cast<CharacterBase*>(&dead), static_cast<CharacterBase*>(nullptr)})
    {
        m_Events.Lines.clear();
        m_Kick.IsKick = true;
        m_Kick.Enemy = target;
        m_Kick.KickCreated(m_Player);
        EXPECT_THAT(m_Events.Lines, IsEmpty());
        EXPECT_FALSE(m_Kick.IsKick);
        EXPECT_TRUE(m_Kick.Enemy.IsNull());
    }
}

} // namespace
} // namespace Lumo::Game::Testing
