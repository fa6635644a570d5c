/*
 * Moves characters through a trigger box and checks which of them wake the two enemies behind it,
 * and how often. The fixture parents both enemies to one object and hands that object to the
 * trigger. Visitors are placed step by step with a frame after each step, so the contacts come
 * from the running scene; the last test calls ActivateTrigger directly instead. Results are read
 * from the enemies' Activations lists, which keep the waking character of every call, and from
 * WasActivate, which stays set until a continue.
 */
#include "game/objects/ActivateEnemyTrigger.h"

#include "framework/core/GameManagerBase.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <gmock/gmock.h>

namespace Lumo::Game::Testing
{
namespace
{

using Objects::ActivateEnemyTrigger;
using ::testing::ElementsAre;

// A box volume at z = 5 in front of two enemies, and visitors that walk through it along +z.
class ActivateEnemyTriggerTest : public CharacterTestScene
{
protected:
    ActivateEnemyTriggerTest()
    {
        Engine::GameObject& enemies = Spawn("Enemies", {0.0f, 0.0f, 10.0f});
        m_First = &Spawn("Enemy1", {-1.0f, 0.0f, 10.0f}, &enemies.GetTransform()).AddComponent<TestEnemy>();
        m_Second = &Spawn("Enemy2", {1.0f, 0.0f, 10.0f}, &enemies.GetTransform()).AddComponent<TestEnemy>();
        Engine::GameObject& volume = Spawn("Volume", {0.0f, 1.0f, 5.0f});
        auto& box = volume.AddComponent<Engine::BoxCollider>();
        // Centred on (0, 1, 5), the box spans x -2 to 2, y 0 to 2 and z 4.5 to 5.5, so a visitor
        // walking at x = 0 and y = 0.9 passes through it.
        box.SetSize({4.0f, 2.0f, 1.0f});
        box.SetIsTrigger(true);
        m_Trigger = &volume.AddComponent<ActivateEnemyTrigger>();
        m_Trigger->initInEditor(&enemies.GetTransform());
    }

    // Main player flag and character type are set separately because the tests vary who counts as
    // the player. The visitor starts at z = 0, outside the volume.
    TestCharacter& Visitor(const std::string& i_Name, bool i_MainPlayer, CharacterBase::eTypeCharacter i_Type)
    {
        TestCharacter& visitor = SpawnCharacter(i_Name, {0.0f, 0.9f, 0.0f}, 1);
        visitor.MainPlayer = i_MainPlayer;
        visitor.Type = i_Type;
        GiveCharacterBody(visitor);
        return visitor;
    }

    // Steps of 0.5 are shorter than the 1 unit depth of the box, so the visitor stands at z = 4.5,
    // 5 and 5.5 and cannot skip the volume.
    void WalkThrough(CharacterBase& io_Visitor)
    {
        for (float z = 0.0f; z <= 10.0f; z += 0.5f)
        {
            io_Visitor.GetTransform().SetPosition({0.0f, 0.9f, z});
            Frames(1);
        }
        // Jumps back over the volume and runs a frame there, so that the next walk starts outside
        // and enters afresh.
        io_Visitor.GetTransform().SetPosition({0.0f, 0.9f, 0.0f});
        Frames(1);
    }

    TestEnemy* m_First = nullptr;
    TestEnemy* m_Second = nullptr;
    ActivateEnemyTrigger* m_Trigger = nullptr;
};

TEST_F(ActivateEnemyTriggerTest, TheMainPlayerWakesTheEnemiesOnce)
{
    TestCharacter& player = Visitor("Player", true, CharacterBase::eTypeCharacter::Player);
    WalkThrough(player);
    // The second pass would add a second entry to both lists if the volume fired again.
    WalkThrough(player);

    EXPECT_TRUE(m_Trigger->WasActivate());
    EXPECT_THAT(m_First->Activations, ElementsAre(&player));
    EXPECT_THAT(m_Second->Activations, ElementsAre(&player));
    EXPECT_EQ(m_First->Enemy(), &player);
}

// A continue re-arms the volume, so the enemies the continue reset wake again when the re-spawned
// player comes through.
TEST_F(ActivateEnemyTriggerTest, AContinueReArmsTheVolume)
{
    TestCharacter& player = Visitor("Player", true, CharacterBase::eTypeCharacter::Player);
    WalkThrough(player);
    OrvaneSDKSlim::GameManagerV1::GameManagerBase::OnLevelContinue();
    EXPECT_FALSE(m_Trigger->WasActivate());
    // Spawned while the first player still exists, so the two addresses differ and the lists can
    // tell the two apart.
    TestCharacter& revived = Visitor("Revived", true, CharacterBase::eTypeCharacter::Player);
    m_Scene.Destroy(player.GetGameObject());
    WalkThrough(revived);
    EXPECT_THAT(m_First->Activations, ElementsAre(&player, &revived));
    EXPECT_THAT(m_Second->Activations, ElementsAre(&player, &revived));
}

TEST_F(ActivateEnemyTriggerTest, OtherCharactersAndBulletsDoNotFireIt)
{
    TestCharacter& enemy = Visitor("Walker", false, CharacterBase::eTypeCharacter::Enemy);
    WalkThrough(enemy);
    // A main player whose collider is not tagged Character does not count either.
    TestCharacter& untagged = Visitor("Untagged", true, CharacterBase::eTypeCharacter::Player);
    untagged.GetGameObject().SetTag("Untagged");
    WalkThrough(untagged);
    // Starts at z = 0 and heads along +z at the height of the box's centre, so its path leads
    // through the volume.
    SpawnBullet("Bullet", {0.0f, 1.0f, 0.0f}, glm::vec3(0.0f, 0.0f, 1.0f), 1, 20.0f);
    Frames(30);

    EXPECT_FALSE(m_Trigger->WasActivate());
    EXPECT_TRUE(m_First->Activations.empty());
    EXPECT_TRUE(m_Second->Activations.empty());
}

TEST_F(ActivateEnemyTriggerTest, RemovedEnemiesAreSkipped)
{
    // The trigger was set up while both enemies existed. From here on m_First points at a
    // destroyed object and must not be read.
    m_Scene.DestroyImmediate(m_First->GetGameObject());
    TestCharacter& player = Visitor("Player", true, CharacterBase::eTypeCharacter::Player);
    WalkThrough(player);
    EXPECT_THAT(m_Second->Activations, ElementsAre(&player));
}

// Waking without a character turns the enemy against the main player of the scene.
TEST_F(ActivateEnemyTriggerTest, AnEmptyCharacterMeansTheMainPlayer)
{
    // Spawned before the player, so taking the first character found in the scene would give the
    // wrong target.
    SpawnCharacter("Bystander").Type = CharacterBase::eTypeCharacter::Neutral;
    TestCharacter& player = SpawnCharacter("Player");
    player.MainPlayer = true;
    m_Trigger->ActivateTrigger(nullptr);
    EXPECT_TRUE(m_Trigger->WasActivate());
    EXPECT_EQ(m_First->Enemy(), &player);
    EXPECT_EQ(m_Second->Enemy(), &player);
}

} // namespace
} // namespace Lumo::Game::Testing
