/*
 * Builds small paths in a scene and checks how a path lists its points and how a point answers for
 * the enemies and targets assigned to it. Two steps come first: initInEditor collects what stands
 * below a zone node into the point, and RebuildPathPoints collects the points below the path's
 * node. The zone counts then follow from the points' answers: a point that still has something
 * assigned is a zone, and it is completed once nothing there is left standing. Destroyed objects
 * leave null entries behind, which both kinds of list must tolerate.
 */
#include "game/objects/Path.h"

#include "game/objects/PathPoint.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <gmock/gmock.h>

namespace Lumo::Game::Testing
{
namespace
{

using Objects::Path;
using Objects::PathPoint;

class PathTest : public CharacterTestScene
{
protected:
    PathPoint& AddPoint(const std::string& i_Name, Engine::Transform& i_Parent, bool i_IsControlPoint = false)
    {
        auto& point = Spawn(i_Name, glm::vec3(0.0f), &i_Parent).AddComponent<PathPoint>();
        point.IsControlPoint = i_IsControlPoint;
        return point;
    }

    // Declared before m_Path, whose initializer adds the component to this object.
    Engine::GameObject& m_PathObject = Spawn("Path");
    Path& m_Path = m_PathObject.AddComponent<Path>();
};

// The run order is the scene order below the path's node, nested points included; indices
// outside the list answer null.
TEST_F(PathTest, PointsAreInSceneOrderAndOutOfRangeIndicesAreNull)
{
    PathPoint& first = AddPoint("A", m_PathObject.GetTransform(), true);
    Engine::GameObject& group = Spawn("Group", glm::vec3(0.0f), &m_PathObject.GetTransform());
    PathPoint& second = AddPoint("B", group.GetTransform());
    PathPoint& third = AddPoint("C", group.GetTransform(), true);
    // Switched off before the rebuild, to show that an inactive point keeps its place in the
    // order.
    third.GetGameObject().SetActive(false);
    PathPoint& fourth = AddPoint("D", m_PathObject.GetTransform());
    // Adding points does not fill the list by itself; until the rebuild the path is empty and even
    // index 0 answers null.
    EXPECT_EQ(m_Path.PathPointCount(), 0);
    EXPECT_EQ(m_Path.GetPathPoint(0), nullptr);

    m_Path.RebuildPathPoints();
    ASSERT_EQ(m_Path.PathPointCount(), 4);
    EXPECT_EQ(m_Path.GetPathPoint(0), &first);
    EXPECT_EQ(m_Path.GetPathPoint(1), &second);
    EXPECT_EQ(m_Path.GetPathPoint(2), &third);
    EXPECT_EQ(m_Path.GetPathPoint(3), &fourth);
    EXPECT_TRUE(m_Path.GetPathPoint(0)->IsControlPoint);
    EXPECT_FALSE(m_Path.GetPathPoint(1)->IsControlPoint);
    EXPECT_EQ(m_Path.GetPathPoint(-1), nullptr);
    EXPECT_EQ(m_Path.GetPathPoint(m_Path.PathPointCount()), nullptr);

    // A removed point leaves an empty entry; the count keeps the stored list's length.
    m_Scene.DestroyImmediate(second.GetGameObject());
    // The entries behind the removed one do not move up, so an index held by a caller still means
    // the same point: D stays at 3.
    EXPECT_EQ(m_Path.PathPointCount(), 4);
    EXPECT_EQ(m_Path.GetPathPoint(1), nullptr);
}

// A point assigned one enemy and one target in a given state.
struct ZoneCase
{
    const char* Name;
    bool HasEnemy;
    bool EnemyDead;
    bool EnemyRemoved;
    bool HasTarget;
    bool TargetDead;
    // This and the next field are the expected answers; the fields above describe the setup.
    bool HaveEnemies;
    bool HaveEnemiesLive;
};

class PathZoneTest : public PathTest, public ::testing::WithParamInterface<ZoneCase>
{
};

TEST_P(PathZoneTest, PointsReportAssignedAndLivingEnemies)
{
    const ZoneCase& c = GetParam();
    Engine::GameObject& zone = Spawn("Zone");
    if (c.HasEnemy)
    {
        auto& enemy = Spawn("Enemy", glm::vec3(0.0f), &zone.GetTransform()).AddComponent<TestEnemy>();
        // One point of health, so the single hit below is enough to kill.
        enemy.SetStartHealth(1);
    }
    if (c.HasTarget)
        SpawnTarget("Target", glm::vec3(0.0f), 1).GetTransform().SetParent(&zone.GetTransform());
    PathPoint& point = AddPoint("Point", m_PathObject.GetTransform());
    point.initInEditor(&zone.GetTransform());
    // A second point with nothing assigned, so the expected zone count of 1 also shows that empty
    // points are left out.
    AddPoint("Empty", m_PathObject.GetTransform());
    m_Path.RebuildPathPoints();

    // Enemies and targets are reached through the point's own lists, so this has to follow
    // initInEditor.
    if (c.EnemyDead)
        point.Enemies().front()->Damage(glm::vec3(0.0f), glm::vec3(0.0f), {}, 1);
    if (c.TargetDead)
    {
        // The touch is delivered by hand, so breaking the target does not depend on a physics
        // step.
        TestBullet& bullet = SpawnBullet("Bullet", glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f), 1, 0.0f);
        static_cast<TestTarget*>(point.Targets().front().Get())
            ->Touch(*bullet.GetGameObject().GetComponent<Engine::SphereCollider>());
    }
    // Removal comes after the other changes because front() refers to nothing usable once its
    // enemy is destroyed.
    if (c.EnemyRemoved)
        m_Scene.DestroyImmediate(point.Enemies().front()->GetGameObject());

    EXPECT_EQ(point.IsHaveEnemies(), c.HaveEnemies);
    EXPECT_EQ(point.IsHaveEnemiesLive(), c.HaveEnemiesLive);
    EXPECT_EQ(m_Path.ZoneCount(), c.HaveEnemies ? 1 : 0);
    // A zone without enemies is not a completed one. DeadEnemy gives 1 of 1 and LivingEnemy 0 of
    // 1, while RemovedEnemy gives 0 of 0.
    EXPECT_EQ(m_Path.ZoneCountCompleted(), c.HaveEnemies && !c.HaveEnemiesLive ? 1 : 0);
    EXPECT_LE(m_Path.ZoneCountCompleted(), m_Path.ZoneCount());
}

// A dead enemy still makes the point a zone, but a removed one does not. A standing target counts
// like a living enemy: it keeps the zone open after the enemy dies, and makes a zone on its own
// once the enemy is gone.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathZoneTest,
    ::testing::Values(ZoneCase{"NothingAssigned", false, false, false, false, false, false, false},
                      ZoneCase{"LivingEnemy", true, false, false, false, false, true, true},
                      ZoneCase{"DeadEnemy", true, true, false, false, false, true, false},
                      ZoneCase{"RemovedEnemy", true, false, true, false, false, false, false},
                      ZoneCase{"DeadEnemyStandingTarget", true, true, false, true, false, true, true},
                      ZoneCase{"DeadEnemyBrokenTarget", true, true, false, true, true, true, false},
                      ZoneCase{"RemovedEnemyStandingTarget", true, false, true, true, false, true, true}),
    [](const auto& i_Info) { return std::string(i_Info.param.Name); });

TEST_F(PathTest, MembershipIsByIdentity)
{
    Engine::GameObject& zone = Spawn("Zone");
    auto& enemy = Spawn("Enemy", glm::vec3(0.0f), &zone.GetTransform()).AddComponent<TestEnemy>();
    TestTarget& target = SpawnTarget("Target", glm::vec3(0.0f), 1);
    target.GetTransform().SetParent(&zone.GetTransform());
    auto& stranger = SpawnCharacter("Stranger");
    // Neither this target nor the stranger is below the zone node, so initInEditor does not pick
    // them up.
    TestTarget& otherTarget = SpawnTarget("Other", glm::vec3(0.0f), 1);
    // A second target component on the assigned target's object counts as that target.
    auto& sameObject = target.GetGameObject().AddComponent<TestTarget>();

    PathPoint& point = AddPoint("Point", m_PathObject.GetTransform());
    point.initInEditor(&zone.GetTransform());
    EXPECT_TRUE(point.IsHaveEnemy(enemy));
    EXPECT_FALSE(point.IsHaveEnemy(stranger));
    EXPECT_TRUE(point.IsHavetarget(target));
    EXPECT_TRUE(point.IsHavetarget(sameObject));
    EXPECT_FALSE(point.IsHavetarget(otherTarget));
}

TEST_F(PathTest, InitInEditorTakesInactiveObjectsAndNeedsANode)
{
    Engine::GameObject& zone = Spawn("Zone");
    auto& enemy = Spawn("Enemy", glm::vec3(0.0f), &zone.GetTransform()).AddComponent<TestEnemy>();
    enemy.GetGameObject().SetActive(false);
    PathPoint& point = AddPoint("Point", m_PathObject.GetTransform());
    point.initInEditor(&zone.GetTransform());
    ASSERT_EQ(point.Enemies().size(), 1u);
    EXPECT_EQ(point.Enemies().front().Get(), &enemy);
    EXPECT_TRUE(point.Targets().empty());

    // A null node leaves the earlier assignment as it was instead of clearing it.
    point.initInEditor(nullptr);
    EXPECT_EQ(point.Enemies().size(), 1u);
}

} // namespace
} // namespace Lumo::Game::Testing
