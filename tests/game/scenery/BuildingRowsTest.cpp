#include "game/GameTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/core/GameConfigBase.h"
#include "game/data/GameConfig.h"
#include "game/managers/LevelSpawner.h"
#include "game/scenery/BuidingsArrayV2.h"
#include "game/scenery/Building.h"
#include "game/scenery/Ground.h"
#include "tests/engine/assets/AssetFolder.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace Lumo::Game::Scenery::Tests
{
namespace
{

class TestGround : public Ground
{
public:
    void SetCorners(std::vector<Engine::Transform*> i_Corners)
    {
        m_Corners.clear();
        for (Engine::Transform* const corner : i_Corners)
            m_Corners.emplace_back(corner);
    }
    void SetSizeNode(Engine::Transform& i_Node) { m_Size = &i_Node; }
};

struct Placed
{
    float X;
    float Y;
    float Z;
    friend bool operator<(const Placed& i_A, const Placed& i_B)
    {
        return std::tie(i_A.X, i_A.Z, i_A.Y) < std::tie(i_B.X, i_B.Z, i_B.Y);
    }
};

// A scene with a rows node at height 0.5 and an active building prototype far away from the
// streets; the rows copy the prototype's object.
class BuildingRowsTest : public ::testing::Test
{
protected:
    BuildingRowsTest()
    {
        Game::RegisterGameTypes();
        Engine::Random::InitState(7);
        m_Rows.GetTransform().SetPosition({0.0f, 0.5f, 0.0f});
        m_Building.GetTransform().SetPosition({500.0f, 0.0f, 500.0f});
        m_Building.BetweenSize = 5.0f;
        auto& data = m_Rows.GetSpawnData();
        data.PositionY = Objects::RangeValue(1.0f);
        data.SideZ = {2.0f, 10.0f};
        data.SideX = {1.0f, 6.0f};
    }

    // A ground piece at i_Position with corners at the given world points.
    TestGround& AddGround(glm::vec3 i_Position, std::vector<glm::vec3> i_Corners)
    {
        Engine::GameObject& object = m_Scene.CreateGameObject("Ground");
        object.GetTransform().SetPosition(i_Position);
        std::vector<Engine::Transform*> corners;
        for (const glm::vec3 corner : i_Corners)
        {
            Engine::Transform& node =
                m_Scene.CreateGameObject("Corner", &object.GetTransform()).GetTransform();
            node.SetPosition(corner);
            corners.push_back(&node);
        }
        auto& ground = object.AddComponent<TestGround>();
        ground.SetCorners(std::move(corners));
        m_Grounds.push_back(&ground);
        return ground;
    }

    std::vector<Placed> Laid() const
    {
        std::vector<Placed> laid;
        const Engine::Transform& node = m_Rows.GetTransform();
        for (std::size_t i = 0; i < node.ChildCount(); ++i)
        {
            const glm::vec3 position = node.Child(i).Position();
            laid.push_back({position.x, position.y, position.z});
        }
        std::sort(laid.begin(), laid.end());
        return laid;
    }

    Engine::Engine m_Engine;
    Engine::Scene& m_Scene = m_Engine.GetScene();
    BuidingsArrayV2& m_Rows = m_Scene.CreateGameObject("Buildings").AddComponent<BuidingsArrayV2>();
    Building& m_Building = m_Scene.CreateGameObject("House").AddComponent<Building>();
    std::vector<Ground*> m_Grounds;
};

// Ground x -5..5, z -10..20. Far and near rows: 24 wide (10 + 2 * 6 + 2 * 1), 10 deep, 5 x 2
// copies; side rows: 6 wide, z 0..10, 1 x 2 copies each. Heights: the node's 0.5 plus 1.
TEST_F(BuildingRowsTest, FourRowsSurroundTheGround)
{
    AddGround({0.0f, 0.0f, 0.0f}, {{-5.0f, 0.0f, -10.0f}, {5.0f, 0.0f, 20.0f}});
    m_Rows.Init(m_Grounds, &m_Building);

    std::vector<Placed> expected;
    for (const float x : {-12.0f, -6.0f, 0.0f, 6.0f, 12.0f})
        for (const float z : {22.0f, 32.0f, -22.0f, -12.0f})
            expected.push_back({x, 1.5f, z});
    for (const float x : {-9.0f, 9.0f})
        for (const float z : {0.0f, 10.0f})
            expected.push_back({x, 1.5f, z});
    std::sort(expected.begin(), expected.end());

    const std::vector<Placed> laid = Laid();
    ASSERT_EQ(laid.size(), expected.size());
    for (std::size_t i = 0; i < laid.size(); ++i)
    {
        EXPECT_NEAR(laid[i].X, expected[i].X, 1e-4f) << i;
        EXPECT_NEAR(laid[i].Y, expected[i].Y, 1e-4f) << i;
        EXPECT_NEAR(laid[i].Z, expected[i].Z, 1e-4f) << i;
    }
    const Engine::Transform& first = m_Rows.GetTransform().Child(0);
    EXPECT_EQ(first.GetGameObject().Name(), "House");
    EXPECT_NE(first.GetGameObject().GetComponent<Building>(), nullptr);
    EXPECT_NEAR(std::abs(first.Rotation().w), 1.0f, 1e-5f) << "no turn without IsRandomRotation";

    // A second build replaces the first.
    m_Rows.Init(m_Grounds, &m_Building);
    EXPECT_EQ(Laid().size(), expected.size());
}

// The bounds run over every piece and over each piece's own position as well as its corners.
TEST_F(BuildingRowsTest, BoundsSpanEveryGroundPiece)
{
    AddGround({0.0f, 0.0f, 0.0f}, {{-5.0f, 0.0f, -10.0f}, {5.0f, 0.0f, 20.0f}});
    AddGround({0.0f, 0.0f, 40.0f}, {{-3.0f, 0.0f, 30.0f}, {15.0f, 0.0f, 35.0f}});
    EXPECT_FLOAT_EQ(m_Grounds[1]->MaxCornerZ(), 40.0f);
    EXPECT_FLOAT_EQ(m_Grounds[1]->MinCornerZ(), 30.0f);
    EXPECT_FLOAT_EQ(m_Grounds[1]->MaxCornerX(), 15.0f);
    EXPECT_FLOAT_EQ(m_Grounds[1]->MinCornerX(), -3.0f);
    m_Rows.Init(m_Grounds, &m_Building);

    // x -5..15: the far and near rows reach 7 past each side (6 deep side row plus 1 gap);
    // z -10..40: the far row's back is 2 + 10 beyond 40, the near row's front 12 before -10.
    const std::vector<Placed> laid = Laid();
    ASSERT_FALSE(laid.empty());
    const auto [minX, maxX] = std::minmax_element(
        laid.begin(), laid.end(), [](const Placed& i_A, const Placed& i_B) { return i_A.X < i_B.X; });
    const auto [minZ, maxZ] = std::minmax_element(
        laid.begin(), laid.end(), [](const Placed& i_A, const Placed& i_B) { return i_A.Z < i_B.Z; });
    EXPECT_NEAR(minX->X, -12.0f, 1e-4f);
    EXPECT_NEAR(maxX->X, 22.0f, 1e-4f);
    EXPECT_NEAR(minZ->Z, -22.0f, 1e-4f);
    EXPECT_NEAR(maxZ->Z, 52.0f, 1e-4f);
}

// Side rows narrower than the spacing get one copy each at their centre plus the jitter; turned
// copies turn by whole degrees about the vertical only.
TEST_F(BuildingRowsTest, JitterStaysInsideHalfTheRandomRangeAndTurnsAreWholeDegrees)
{
    AddGround({0.0f, 0.0f, 0.0f}, {{-5.0f, 0.0f, -10.0f}, {5.0f, 0.0f, 20.0f}});
    m_Building.RandomPos = 2.0f;
    m_Building.IsRandomRotation = true;
    m_Rows.GetSpawnData().PositionY = Objects::RangeValue(0.0f, 3.0f);
    m_Rows.Init(m_Grounds, &m_Building);

    const Engine::Transform& node = m_Rows.GetTransform();
    ASSERT_EQ(node.ChildCount(), 24u);
    std::vector<float> yaws;
    int leftSide = 0;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
    {
        const Engine::Transform& copy = node.Child(i);
        const glm::vec3 position = copy.Position();
        EXPECT_GE(position.y, 0.5f);
        EXPECT_LE(position.y, 3.5f);
        if (position.x < -7.0f && position.z > -8.0f && position.z < 18.0f)
        {
            ++leftSide;
            EXPECT_LE(std::abs(position.x + 9.0f), 1.0f) << "one column at the side row's centre";
        }
        const glm::vec3 angles = copy.LocalEulerAngles();
        EXPECT_NEAR(std::fmod(std::abs(angles.x), 360.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(std::fmod(std::abs(angles.z), 360.0f), 0.0f, 1e-3f);
        const float yaw = std::fmod(angles.y + 360.0f, 360.0f);
        EXPECT_NEAR(yaw, std::round(yaw), 2e-3f);
        yaws.push_back(std::round(yaw));
    }
    EXPECT_EQ(leftSide, 2);
    std::sort(yaws.begin(), yaws.end());
    EXPECT_GT(std::unique(yaws.begin(), yaws.end()) - yaws.begin(), 1) << "turns are drawn per copy";
}

// No building template or no ground: the old rows go and no new ones are laid out.
TEST_F(BuildingRowsTest, NothingIsLaidWithoutABuildingOrWithoutGround)
{
    AddGround({0.0f, 0.0f, 0.0f}, {{-5.0f, 0.0f, -10.0f}, {5.0f, 0.0f, 20.0f}});
    m_Rows.Init(m_Grounds, &m_Building);
    ASSERT_FALSE(Laid().empty());

    m_Rows.Init(m_Grounds, nullptr);
    EXPECT_TRUE(Laid().empty());

    m_Rows.Init(m_Grounds, &m_Building);
    m_Rows.Init({}, &m_Building);
    EXPECT_TRUE(Laid().empty());
}

TEST_F(BuildingRowsTest, GroundSizeIsTheSizeNodesScale)
{
    TestGround& ground = AddGround({0.0f, 0.0f, 0.0f}, {});
    EXPECT_FLOAT_EQ(ground.MaxCornerX(), 0.0f) << "without corners the piece's own position";
    ground.SetSizeX(4.0f);
    EXPECT_FLOAT_EQ(ground.GetTransform().LocalScale().x, 4.0f) << "no size node: the piece's own node";

    Engine::Transform& size = m_Scene.CreateGameObject("Size", &ground.GetTransform()).GetTransform();
    size.SetLocalScale({3.0f, 1.0f, 7.0f});
    ground.SetSizeNode(size);
    EXPECT_FLOAT_EQ(ground.SizeX(), 3.0f);
    EXPECT_FLOAT_EQ(ground.SizeZ(), 7.0f);
    ground.SetSizeZ(9.0f);
    ground.SetSizeX(2.0f);
    EXPECT_EQ(size.LocalScale(), glm::vec3(2.0f, 1.0f, 9.0f));
}

// The level spawner's announcement builds the rows from the configured template of the level
// (level 1 without a storage manager) around the scene's ground pieces.
TEST_F(BuildingRowsTest, ALevelBuildLaysTheConfiguredBuildingOut)
{
    Engine::Tests::AssetFolder folder;
    folder.Write("templates/scenery/House.json",
                 R"({"name": "Tower", "components": [{"type": "Building", "fields": {"BetweenSize": 5}}]})");
    folder.Write("templates/scenery/Shop.json",
                 R"({"name": "Shop", "components": [{"type": "Building", "fields": {"BetweenSize": 50}}]})");
    folder.Write(
        "config/GameConfig.json",
        R"({"GraphicData": {"Building": {"m_Buildings": ["templates/scenery/House.json", "templates/scenery/Shop.json"]}}})");
    ASSERT_NE(Data::GameConfig::Instance(), nullptr);
    AddGround({0.0f, 0.0f, 0.0f}, {{-5.0f, 0.0f, -10.0f}, {5.0f, 0.0f, 20.0f}});
    m_Engine.RunFrames(1, 0.02f);

    Managers::LevelSpawner::InitCompletedListeners.Invoke();
    ASSERT_EQ(m_Rows.GetTransform().ChildCount(), 24u);
    EXPECT_EQ(m_Rows.GetTransform().Child(0).GetGameObject().Name(), "Tower");

    m_Scene.DestroyImmediate(m_Rows.GetGameObject());
    Managers::LevelSpawner::InitCompletedListeners.Invoke(); // must not reach the destroyed rows
    OrvaneSDKSlim::GameConfigBase::SetInstanceSource(nullptr);
}

} // namespace
} // namespace Lumo::Game::Scenery::Tests
