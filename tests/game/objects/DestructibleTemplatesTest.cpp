/*
 * Loads the shipped object templates from the repository's assets, places them in a physics scene
 * and checks that they behave as their components intend when shot, used as cover or rebuilt. The
 * fixture installs its own asset database as the global main one and gives the previous one back
 * at the end. Place turns every recorded asset problem into a test failure and may return null, so
 * tests assert its result before using it. Broken-off parts are then looked for by name under the
 * level's root, outside the object they came from.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/render/effects/EffectRegistration.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPhase.h"
#include "game/GameTypes.h"
#include "game/objects/Barrel.h"
#include "game/objects/Bridge.h"
#include "game/objects/BridgeOneStep.h"
#include "game/objects/Car.h"
#include "game/objects/Wall.h"
#include "game/objects/Wheel.h"
#include "game/objects/WindowsWall.h"
#include "tests/RepositoryAssets.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <filesystem>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Lumo::Game::Testing
{
namespace
{

// The game's explosive and destructible templates, placed in a scene with physics and tweens on
// a ground slab.
class DestructibleTemplatesTest : public CharacterTestScene
{
protected:
    DestructibleTemplatesTest()
    {
        // The types are registered before any test loads a template, because a template names its
        // components by type.
        Game::RegisterGameTypes();
        Engine::RegisterEffectComponents();
        // Place reports the problems as test failures, so logging them as well would only repeat
        // them.
        m_Assets.SetLogsProblems(false);
        m_PreviousMain = Engine::AssetDatabase::Main();
        Engine::AssetDatabase::SetMain(&m_Assets);
        // Lets running frames advance the tweens too, so effects and movements driven by them
        // progress during a test.
        Engine::InstallTweenPhase(m_Engine);
        Engine::GameObject& ground = Spawn("Ground", {0.0f, -0.5f, 0.0f});
        ground.SetTag(std::string(TagName(eTags::Ground)));
        ground.AddComponent<Engine::BoxCollider>().SetSize({60.0f, 1.0f, 60.0f});
    }
    ~DestructibleTemplatesTest() override
    {
        // The tweens are shared beyond this fixture and may still point at objects of its scene,
        // so they end before the scene is torn down.
        Engine::Tweens().KillAll();
        // Must happen here, while m_Assets still exists: members are destroyed after this body,
        // and the global pointer would be left dangling.
        Engine::AssetDatabase::SetMain(m_PreviousMain);
    }

    // Places a template with i_Yaw in degrees about the vertical axis, and returns null when it
    // cannot be loaded.
    Engine::GameObject* Place(const char* i_Path, glm::vec3 i_Position, float i_Yaw = 0.0f)
    {
        const std::shared_ptr<Engine::Template> loaded = m_Assets.LoadTemplate(i_Path);
        // Problems count as failures even when a template comes back, so one that loads only in
        // part does not go unnoticed. ADD_FAILURE does not stop the test, hence the null check
        // below.
        for (const Engine::AssetProblem& problem : m_Assets.Problems())
            ADD_FAILURE() << problem.ToString();
        if (loaded == nullptr)
            return nullptr;
        return Engine::Instantiate(*loaded, m_Scene, i_Position,
                                   glm::quat(glm::radians(glm::vec3(0.0f, i_Yaw, 0.0f))));
    }

    // i_Position is a point on the ground; the character's origin is put 0.9 above it.
    TestCharacter& Stand(const std::string& i_Name, glm::vec3 i_Position,
                         CharacterBase::eTypeCharacter i_Type)
    {
        TestCharacter& character = SpawnCharacter(i_Name, i_Position + glm::vec3(0.0f, 0.9f, 0.0f), 10);
        character.Type = i_Type;
        GiveCharacterBody(character);
        return character;
    }

    // Looks at direct children of the level's root only, so a part still attached to its object is
    // not counted, nor is one that is switched off.
    std::size_t ActiveInLevel(std::string_view i_Name) const
    {
        std::size_t count = 0;
        for (const Engine::Transform* child : Managers::LevelSpawner::Root()->Children())
            if (child->GetGameObject().Name() == i_Name && child->GetGameObject().ActiveInHierarchy())
                ++count;
        return count;
    }

    Engine::AssetDatabase m_Assets{Lumo::Testing::RepositoryAssets()};
    Engine::AssetDatabase* m_PreviousMain = nullptr;
};

TEST_F(DestructibleTemplatesTest, EveryTemplateLoadsAndPlaces)
{
    // No frames are run, so it does not matter that all the objects are placed on the same spot.
    for (const char* path : {"templates/objects/Barrel.json", "templates/objects/GlassPane.json",
                             "templates/objects/Car.json", "templates/objects/CoverWallLow.json",
                             "templates/objects/CoverWallHigh.json", "templates/objects/Bridge.json",
                             "templates/objects/BridgeStep.json", "templates/objects/WheelBurst.json"})
        EXPECT_NE(Place(path, glm::vec3(0.0f)), nullptr) << path;
}

// A bullet into the barrel: the enemy beside it dies, the player beside it does not, and the
// barrel's pieces and blast effect go out into the level.
TEST_F(DestructibleTemplatesTest, TheBarrelBurstsKillingTheEnemyBesideItButNotThePlayer)
{
    Engine::GameObject* const barrel = Place("templates/objects/Barrel.json", glm::vec3(0.0f));
    ASSERT_NE(barrel, nullptr);
    TestCharacter& enemy = Stand("Enemy", {2.0f, 0.0f, 0.0f}, CharacterBase::eTypeCharacter::Enemy);
    TestCharacter& player = Stand("Player", {-2.0f, 0.0f, 0.0f}, CharacterBase::eTypeCharacter::Player);
    Frames(3);
    SpawnBullet("Bullet", {0.0f, 0.6f, -3.0f}, {0.0f, 0.0f, 1.0f}, 1, 20.0f);
    // The bullet needs 3 / 20 = 0.15 s to reach the barrel's centre; the frames have to outlast
    // that flight and leave time for the burst.
    Frames(15);

    EXPECT_FALSE(barrel->ActiveSelf());
    EXPECT_TRUE(enemy.IsDie());
    EXPECT_EQ(player.Health(), 10);
    // The barrel itself is inactive by now, so pieces that are still active must have been moved
    // out of it.
    EXPECT_EQ(ActiveInLevel("Piece Left") + ActiveInLevel("Piece Right") + ActiveInLevel("Piece Lid") +
                  ActiveInLevel("Piece Bottom"),
              4u);
    EXPECT_EQ(ActiveInLevel("Blast"), 1u);
}

TEST_F(DestructibleTemplatesTest, TheGlassPaneShattersIntoItsSixShards)
{
    Engine::GameObject* const pane = Place("templates/objects/GlassPane.json", glm::vec3(0.0f));
    ASSERT_NE(pane, nullptr);
    int breaks = 0;
    Objects::WindowsWall::DieListeners.Add(
        this, [&](Objects::WindowsWall&, const Objects::WindowsWall::DamageData&) { ++breaks; });
    TestBullet& bullet = SpawnBullet("Bullet", {0.3f, 1.2f, -2.0f}, {0.0f, 0.0f, 1.0f}, 1, 20.0f);
    Frames(10);
    // The listener list is static and the lambda holds a reference to the local counter, so it has
    // to be removed before this test returns.
    Objects::WindowsWall::DieListeners.RemoveAll(this);

    EXPECT_EQ(breaks, 1);
    // Only the glass is switched off; the test does not ask the same of the pane's root.
    EXPECT_FALSE(pane->GetTransform().Find("Glass")->GetGameObject().ActiveSelf());
    std::size_t shards = 0;
    for (int i = 1; i <= 6; ++i)
        shards += ActiveInLevel(fmt::format("Shard {}", i));
    EXPECT_EQ(shards, 6u);
    // Glass does not stop a bullet: it started at z = -2 and is still flying beyond z = 1.
    EXPECT_TRUE(bullet.GetGameObject().ActiveSelf());
    EXPECT_GT(bullet.GetTransform().Position().z, 1.0f);
}

// A bullet at the front left wheel knocks it off with its burst, rocks the car and bursts.
TEST_F(DestructibleTemplatesTest, TheCarLosesTheWheelThatIsShot)
{
    Engine::GameObject* const carObject = Place("templates/objects/Car.json", glm::vec3(0.0f));
    ASSERT_NE(carObject, nullptr);
    Frames(5);
    const Objects::Car& car = *carObject->GetComponent<Objects::Car>();
    ASSERT_EQ(car.Wheels().size(), 4u);
    // Kept separately because the wheel leaves the car's list when it breaks off, and index 0 then
    // no longer means the front left one.
    const Engine::Ref<Objects::Wheel> frontLeft = car.Wheels()[0];
    TestBullet& bullet = SpawnBullet("Bullet", {-3.0f, 0.4f, 1.25f}, {1.0f, 0.0f, 0.0f}, 1, 20.0f);
    Frames(10);

    EXPECT_FALSE(bullet.GetGameObject().ActiveSelf());
    EXPECT_EQ(car.Wheels().size(), 3u);
    // The wheel on the car is only switched off, not destroyed; what lies in the level is its
    // separate loose body.
    EXPECT_FALSE(frontLeft->GetGameObject().ActiveSelf());
    EXPECT_EQ(ActiveInLevel("Loose Wheel"), 1u);
    EXPECT_EQ(ActiveInLevel("Wheel Burst"), 1u);
    EXPECT_NE(carObject->GetComponent<Engine::Rigidbody>()->Velocity(), glm::vec3(0.0f));
}

TEST_F(DestructibleTemplatesTest, TheLowWallGivesLowCoverAndTheHighWallHighCover)
{
    Engine::GameObject* const low = Place("templates/objects/CoverWallLow.json", glm::vec3(0.0f));
    Engine::GameObject* const high = Place("templates/objects/CoverWallHigh.json", {5.0f, 0.0f, 0.0f});
    ASSERT_TRUE(low != nullptr && high != nullptr);
    EXPECT_FALSE(low->GetComponent<Objects::Wall>()->IsHigh());
    EXPECT_TRUE(high->GetComponent<Objects::Wall>()->IsHigh());
    EXPECT_LT(low->GetComponent<Objects::Wall>()->CoverPositionZ(), 0.0f) << "cover is on the near side";
}

// The planks stored in the bridge template are the ones the bridge builds: rebuilding it gives
// the same planks at the same poses (run the build again after changing the bridge's values).
TEST_F(DestructibleTemplatesTest, TheBridgeTemplatesPlanksAreWhatItsBuildLays)
{
    // The bridge is moved and turned by 30 degrees, so a build that laid its planks without regard
    // to the bridge's own placement would not match.
    Engine::GameObject* const bridgeObject =
        Place("templates/objects/Bridge.json", {1.0f, 0.0f, 2.0f}, 30.0f);
    ASSERT_NE(bridgeObject, nullptr);
    Objects::Bridge& bridge = *bridgeObject->GetComponent<Objects::Bridge>();
    const Engine::Transform& steps = *bridgeObject->GetTransform().Find("Steps");
    struct Pose
    {
        glm::vec3 Position;
        glm::vec3 Scale;
    };
    // The values are copied because the build lays the planks anew, and pointers to the stored
    // ones might not survive it.
    std::vector<Pose> stored;
    for (const Engine::Transform* step : steps.Children())
        stored.push_back({step->Position(), step->LocalScale()});
    ASSERT_EQ(stored.size(), static_cast<std::size_t>(bridge.StepCount()));

    ASSERT_TRUE(bridge.Build());
    // Also catches a build that adds planks to the old ones, which would double the count. It has
    // to stop the test, since the loop below indexes the children by the stored size.
    ASSERT_EQ(steps.ChildCount(), stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i)
    {
        const Engine::Transform& step = steps.Child(i);
        // Planks are compared by index, so the build must keep their order as well as their
        // places.
        EXPECT_NEAR(glm::distance(step.Position(), stored[i].Position), 0.0f, 1e-4f) << i;
        EXPECT_NEAR(glm::distance(step.LocalScale(), stored[i].Scale), 0.0f, 1e-4f) << i;
        EXPECT_NE(step.GetGameObject().GetComponent<Objects::BridgeOneStep>(), nullptr);
    }
}

} // namespace
} // namespace Lumo::Game::Testing
