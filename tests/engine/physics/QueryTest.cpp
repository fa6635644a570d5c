/*
 * Checks raycasts and sphere overlaps against a fixed row of colliders, then layer changes and the
 * layer matrix. The fixture's constructor builds the row, so each test starts from the same
 * distances and may move or add objects. Results are compared by object name through NameOf or a
 * sorted name list, which keeps expectations readable and covers misses as well. A query's outcome
 * depends on its range, layer mask and trigger choice, with the world's own setting used when the
 * caller gives no choice.
 */
#include "PhysicsScene.h"
#include "engine/physics/PhysicsSettings.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Lumo::Engine::Testing
{
namespace
{

constexpr int k_Character = 0;
constexpr int k_Ground = 1;
constexpr int k_Target = 2;

// Along +z from the origin: a trigger on the ground layer at 3, a ground wall at 5, a character
// (a dynamic ball, gravity off) at 7 and a target wall at 10.
class QueryTest : public PhysicsScene
{
protected:
    // Unit boxes and a ball of radius 0.5 put the near faces at z = 2.5, 4.5, 6.5 and 9.5, which
    // are the distances the tests expect. Gravity is off for the character so that it stays on the
    // ray while frames run.
    QueryTest()
    {
        GameObject& zone = Spawn("Zone", {0.0f, 0.0f, 3.0f});
        zone.SetLayer(k_Ground);
        AddBox(zone, glm::vec3(1.0f), true);
        GameObject& wall = Spawn("Wall", {0.0f, 0.0f, 5.0f});
        wall.SetLayer(k_Ground);
        AddBox(wall, glm::vec3(1.0f));
        GameObject& character = Spawn("Character", {0.0f, 0.0f, 7.0f});
        character.SetLayer(k_Character);
        AddSphere(character, 0.5f);
        AddBody(character).SetUseGravity(false);
        GameObject& target = Spawn("Target", {0.0f, 0.0f, 10.0f});
        target.SetLayer(k_Target);
        AddBox(target, glm::vec3(1.0f));
    }

    // A miss becomes "none", so hits and misses can be compared in the same way without touching
    // an empty optional.
    std::string NameOf(const std::optional<RaycastHit>& i_Hit) const
    {
        return i_Hit ? i_Hit->Collider->GetGameObject().Name() : "none";
    }
};

TEST_F(QueryTest, RaycastFindsTheNearestColliderOnTheMaskedLayers)
{
    struct Case
    {
        LayerMask Mask;
        QueryTriggers Triggers;
        float MaxDistance;
        const char* Expected;
        float Distance;
    };
    // Each row removes nearer candidates by mask, trigger choice or range. In the fifth, the
    // trigger at 2.5 is ignored and the wall at 4.5 lies beyond the range of 4, so nothing is
    // left.
    const Case cases[] = {
        {Layers::All, QueryTriggers::Collide, PhysicsWorld::Unlimited, "Zone", 2.5f},
        {Layers::All, QueryTriggers::Ignore, PhysicsWorld::Unlimited, "Wall", 4.5f},
        {Layers::Bit(k_Target), QueryTriggers::UseWorldSetting, PhysicsWorld::Unlimited, "Target", 9.5f},
        {Layers::MaskOf(k_Character, k_Target), QueryTriggers::Collide, PhysicsWorld::Unlimited, "Character",
         6.5f},
        {Layers::Bit(k_Ground), QueryTriggers::Ignore, 4.0f, "none", 0.0f},
        {Layers::None, QueryTriggers::Collide, PhysicsWorld::Unlimited, "none", 0.0f},
    };
    for (const Case& c : cases)
    {
        // The direction has length 2 on purpose: distances must come out in world units, 4.5 for
        // the wall and not 2.25, so the query may not depend on a unit vector.
        const auto hit =
            m_World.Raycast(glm::vec3(0.0f), {0.0f, 0.0f, 2.0f}, c.MaxDistance, c.Mask, c.Triggers);
        EXPECT_EQ(NameOf(hit), c.Expected) << c.Expected;
        // A miss has no distance, point or normal to check.
        if (!hit)
            continue;
        EXPECT_NEAR(hit->Distance, c.Distance, 1e-3f) << c.Expected;
        EXPECT_NEAR(hit->Point.z, c.Distance, 1e-3f) << c.Expected;
        EXPECT_NEAR(hit->Normal.z, -1.0f, 1e-3f) << c.Expected;
    }
    const auto character =
        m_World.Raycast(glm::vec3(0.0f), {0.0f, 0.0f, 1.0f}, 100.0f, Layers::Bit(k_Character));
    ASSERT_TRUE(character.has_value());
    // A hit names the body its collider belongs to; the wall below has no body, so there the
    // pointer is null.
    EXPECT_EQ(character->Rigidbody, character->Collider->AttachedRigidbody());
    EXPECT_NE(character->Rigidbody, nullptr);
    const auto wall = m_World.Raycast(glm::vec3(0.0f), {0.0f, 0.0f, 1.0f}, 100.0f, Layers::Bit(k_Ground),
                                      QueryTriggers::Ignore);
    ASSERT_TRUE(wall.has_value());
    EXPECT_EQ(wall->Rigidbody, nullptr);
}

TEST_F(QueryTest, RaycastAllAnswersEveryHitNearestFirst)
{
    const std::vector<RaycastHit> hits = m_World.RaycastAll(glm::vec3(0.0f), {0.0f, 0.0f, 1.0f});
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits)
        names.push_back(hit.Collider->GetGameObject().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Zone", "Wall", "Character", "Target"}));
    EXPECT_TRUE(std::is_sorted(hits.begin(), hits.end(),
                               [](const RaycastHit& i_A, const RaycastHit& i_B)
                               { return i_A.Distance < i_B.Distance; }));
    // The range of 8 and the ground mask leave the zone and the wall; the zone counts because
    // triggers are hit by default.
    EXPECT_EQ(m_World.RaycastAll(glm::vec3(0.0f), {0.0f, 0.0f, 1.0f}, 8.0f, Layers::Bit(k_Ground)).size(),
              2u);
}

TEST_F(QueryTest, WorldSettingDecidesWhetherTriggersAreHit)
{
    EXPECT_EQ(NameOf(m_World.Raycast(glm::vec3(0.0f), {0.0f, 0.0f, 1.0f})), "Zone");
    m_World.SetQueriesHitTriggers(false);
    EXPECT_EQ(NameOf(m_World.Raycast(glm::vec3(0.0f), {0.0f, 0.0f, 1.0f})), "Wall");
    // An explicit choice in the call overrides the world setting, so the zone is found again.
    EXPECT_EQ(NameOf(m_World.Raycast(glm::vec3(0.0f), {0.0f, 0.0f, 1.0f}, PhysicsWorld::Unlimited,
                                     Layers::All, QueryTriggers::Collide)),
              "Zone");
}

TEST_F(QueryTest, RayStartingInsideAColliderPassesOutOfIt)
{
    // The wall spans z = 4.5 to 5.5, so 5.2 is inside it. The ray does not report the wall and
    // goes on to the character.
    EXPECT_EQ(NameOf(m_World.Raycast({0.0f, 0.0f, 5.2f}, {0.0f, 0.0f, 1.0f})), "Character");
    EXPECT_EQ(NameOf(m_World.Raycast({0.0f, 0.0f, 7.0f}, {0.0f, 0.0f, 1.0f})), "Target");
    // A zero direction or a zero distance hits nothing.
    EXPECT_EQ(NameOf(m_World.Raycast(glm::vec3(0.0f), glm::vec3(0.0f))), "none");
    // The zero distance is tried along a direction that would otherwise hit the zone.
    EXPECT_EQ(NameOf(m_World.Raycast(glm::vec3(0.0f), {0.0f, 0.0f, 1.0f}, 0.0f)), "none");
}

TEST_F(QueryTest, QueriesSeeBodiesWhereTheLastStepLeftThemAndNewCollidersAtOnce)
{
    GameObject& character = *m_Scene.Find("Character");
    character.GetComponent<Rigidbody>()->SetVelocity({0.0f, 0.0f, -50.0f});
    Frames(1); // the ball moves 1 toward the origin, to z = 6
    const auto hit = m_World.Raycast(glm::vec3(0.0f), {0.0f, 0.0f, 1.0f}, PhysicsWorld::Unlimited,
                                     Layers::Bit(k_Character));
    ASSERT_TRUE(hit.has_value());
    // One step of 0.02 s at speed -50 moves the centre from 7 to 6, and the near surface is one
    // radius closer.
    EXPECT_NEAR(hit->Distance, 6.0f - 0.5f, 1e-3f);

    GameObject& post = Spawn("Post", {0.0f, 0.0f, 1.0f});
    post.SetLayer(k_Target);
    AddBox(post, glm::vec3(1.0f));
    // No frame runs after the post is added. Its near face at 0.5 comes before the zone's at 2.5,
    // so finding it shows that the new collider is already queryable.
    EXPECT_EQ(NameOf(m_World.Raycast(glm::vec3(0.0f), {0.0f, 0.0f, 1.0f})), "Post");
}

TEST_F(QueryTest, LayerChangesApplyFromTheNextStep)
{
    GameObject& wall = *m_Scene.Find("Wall");
    wall.SetLayer(k_Target);
    // The new layer is taken over by a step, so the query has to wait for one. The wall at 4.5
    // then hides the target at 9.5 on the same mask.
    Frames(1);
    const auto hit =
        m_World.Raycast(glm::vec3(0.0f), {0.0f, 0.0f, 1.0f}, PhysicsWorld::Unlimited, Layers::Bit(k_Target));
    EXPECT_EQ(NameOf(hit), "Wall");
}

TEST_F(QueryTest, PartsOfOneBodyAreTestedOnTheirOwnLayers)
{
    // The enemy object holds the body, while two child objects with different layers hold the
    // colliders. Spawn takes world positions, also for children.
    GameObject& enemy = Spawn("Enemy", {3.0f, 0.0f, 0.0f});
    AddBody(enemy, true);
    GameObject& torso = Spawn("Torso", {3.0f, 0.0f, 0.0f}, &enemy.GetTransform());
    torso.SetLayer(k_Character);
    AddBox(torso, glm::vec3(0.5f));
    GameObject& shield = Spawn("Shield", {2.0f, 0.0f, 0.0f}, &enemy.GetTransform());
    shield.SetLayer(k_Target);
    AddBox(shield, {0.1f, 1.0f, 1.0f});
    const glm::vec3 from(0.0f);
    const glm::vec3 along(1.0f, 0.0f, 0.0f);
    // The shield's face at x = 1.95 lies before the torso's at 2.75, so the torso is reached in
    // the next query only if the mask is tested per collider and not per body.
    EXPECT_EQ(NameOf(m_World.Raycast(from, along, 10.0f, Layers::Bit(k_Target))), "Shield");
    EXPECT_EQ(NameOf(m_World.Raycast(from, along, 10.0f, Layers::Bit(k_Character))), "Torso");
    EXPECT_EQ(m_World.Raycast(from, along, 10.0f, Layers::Bit(k_Character))->Rigidbody,
              enemy.GetComponent<Rigidbody>());
}

TEST_F(QueryTest, OverlapSphereFindsWhatTouchesOrLiesInside)
{
    const auto names = [this](glm::vec3 i_Center, float i_Radius, LayerMask i_Mask, QueryTriggers i_Triggers)
    {
        std::vector<std::string> found;
        for (const Collider* collider : m_World.OverlapSphere(i_Center, i_Radius, i_Mask, i_Triggers))
            found.push_back(collider->GetGameObject().Name());
        // The overlap order is not part of what is tested, so the names are sorted before
        // comparing.
        std::sort(found.begin(), found.end());
        return found;
    };
    using Names = std::vector<std::string>;
    // The sphere spans z = 3.4 to 4.6 and so reaches the zone, which ends at 3.5, and the wall,
    // which starts at 4.5. With radius 0.4 it spans 3.6 to 4.4 and falls between them.
    EXPECT_EQ(names({0.0f, 0.0f, 4.0f}, 0.6f, Layers::All, QueryTriggers::Collide), (Names{"Wall", "Zone"}));
    EXPECT_EQ(names({0.0f, 0.0f, 4.0f}, 0.6f, Layers::All, QueryTriggers::Ignore), (Names{"Wall"}));
    EXPECT_EQ(names({0.0f, 0.0f, 4.0f}, 0.4f, Layers::All, QueryTriggers::Collide), (Names{}));
    EXPECT_EQ(names({0.0f, 0.0f, 6.0f}, 0.6f, Layers::Bit(k_Character), QueryTriggers::Collide),
              (Names{"Character"}));
    // A radius of zero works as a point test: the centre lies inside the target.
    EXPECT_EQ(names({0.0f, 0.0f, 10.0f}, 0.0f, Layers::All, QueryTriggers::Collide), (Names{"Target"}));
}

TEST_F(QueryTest, LayerMatrixLetsLayersPassThroughEachOther)
{
    Ground().SetLayer(k_Ground);
    GameObject& ghost = Spawn("Ghost", {5.0f, 2.0f, 0.0f});
    ghost.SetLayer(k_Character);
    AddSphere(ghost, 0.5f);
    AddBody(ghost);
    GameObject& ball = Spawn("Ball", {-5.0f, 2.0f, 0.0f});
    ball.SetLayer(k_Target);
    AddSphere(ball, 0.5f);
    AddBody(ball);

    PhysicsSettings settings;
    settings.IgnoredLayerPairs.push_back({k_Character, k_Ground});
    m_World.ApplySettings(settings);
    // The pair was given as character and ground; asking in the reverse order shows that the
    // matrix is symmetric.
    EXPECT_FALSE(m_World.LayersCollide(k_Ground, k_Character));
    EXPECT_TRUE(m_World.LayersCollide(k_Ground, k_Target));
    EXPECT_EQ(m_World.CollisionMask(k_Ground), Layers::All & ~Layers::Bit(k_Character));

    // Two seconds of free fall carry the ghost about 19 units down, far past -5, while the ball
    // comes to rest one radius above the ground.
    Frames(100);
    EXPECT_LT(ghost.GetTransform().Position().y, -5.0f);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.03f);

    // Bad layer numbers are refused.
    m_World.SetLayersCollide(-1, 40, false);
    EXPECT_FALSE(m_World.LayersCollide(-1, 0));
}

} // namespace
} // namespace Lumo::Engine::Testing
