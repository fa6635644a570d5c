/*
 * Tests how a dying body bursts into loose pieces, in two halves. The first calls
 * RagdollPartsData::Enable on a small hand-built skin and checks what it does to the meshes, the
 * joint and the Ragdoll's own lists, which decide what a later StartRagdoll throws. The second
 * kills an enemy under different ExplodePieces settings and counts how often its skin is asked for
 * pieces. The halves share only the scene base, so neither covers the path from a death to Enable.
 */
#include "engine/physics/ConvexMeshCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/characters/RagdollPartsData.h"
#include "game/characters/SkinSimple.h"
#include "game/objects/ExplosionData.h"
#include "tests/engine/assets/AssetFolder.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

namespace Lumo::Game::Testing
{
namespace
{

using Characters::Ragdoll;
using Characters::RagdollPartsData;
using Objects::ExplosionData;
using Objects::RangeValue;

// A skin whose ragdoll node is "Hips" with one body, and an arm (a long box part) posed sideways
// that bursts into one piece waiting, inactive, under "Pieces". A joint ties the hips to the arm.
class RagdollPiecesTest : public CharacterTestScene
{
protected:
    RagdollPiecesTest()
    {
        m_Ragdoll.SetTransforms({&m_Hips.GetTransform()});
        m_Ragdoll.SetBodies({&m_HipsBody});
        // Turned by 90 degrees about z, the 0.6 long box spans 0.6 along x instead of y. A piece
        // that ignored the pose would therefore have visibly different bounds.
        m_Arm.GetTransform().SetEulerAngles({0.0f, 0.0f, 90.0f});
        m_Arm.AddComponent<Engine::MeshFilter>().SetSharedMesh(
            std::make_shared<Engine::Mesh>(Engine::Primitives::Box({0.1f, 0.6f, 0.1f})));
        m_Arm.AddComponent<Engine::MeshRenderer>();
        auto& joint = m_Hips.AddComponent<Engine::HingeJoint>();
        joint.SetConnectedBody(&m_ArmBody);
        m_Joint = &joint;

        m_Pieces.SetActive(false);
        // The piece gets neither a mesh nor collider points here, so whatever the tests find in
        // them was put there by Enable.
        m_PieceCopy = &m_Piece.AddComponent<Engine::MeshFilter>();
        m_Piece.AddComponent<Engine::MeshRenderer>();
        m_PieceBody = &m_Piece.AddComponent<Engine::Rigidbody>();
        m_PieceBody->SetIsKinematic(true);
        m_PieceCollider = &m_Piece.AddComponent<Engine::ConvexMeshCollider>();

        // Each list ends with a null entry, so the tests that call Enable also show that it gets
        // past unset references.
        m_Parts.m_ObjectsEnable = {&m_Pieces, nullptr};
        m_Parts.m_ObjectsDisable = {&m_Hips, nullptr};
        m_Parts.m_DisableJoints = {m_Joint, nullptr};
        m_Parts.m_MeshDatas = {{m_PieceCopy, &m_Arm.GetTransform(), m_PieceBody, m_PieceCollider},
                               {nullptr, nullptr, nullptr, nullptr}};
    }

    // Members are initialized in the order they are declared, and each object needs its parent's
    // transform, so parents have to stay above their children.
    Engine::GameObject& m_Skin = Spawn("Skin", {2.0f, 0.0f, 0.0f});
    Ragdoll& m_Ragdoll = m_Skin.AddComponent<Ragdoll>();
    Engine::GameObject& m_Hips = Spawn("Hips", {2.0f, 1.0f, 0.0f}, &m_Skin.GetTransform());
    // The body is made kinematic as soon as it is added, so it does not fall while the tests run
    // frames before the burst.
    Engine::Rigidbody& m_HipsBody = [this]() -> Engine::Rigidbody&
    {
        auto& body = m_Hips.AddComponent<Engine::Rigidbody>();
        body.SetIsKinematic(true);
        return body;
    }();
    Engine::Rigidbody& m_ArmBody = SpawnPiece("Arm Bone", {2.0f, 1.5f, 0.0f}, &m_Hips.GetTransform());
    Engine::GameObject& m_Arm = Spawn("Arm Mesh", {2.0f, 1.5f, 0.0f}, &m_ArmBody.GetTransform());
    Engine::GameObject& m_Pieces = Spawn("Pieces", glm::vec3(0.0f), &m_Skin.GetTransform());
    Engine::GameObject& m_Piece = Spawn("Arm Piece", glm::vec3(0.0f), &m_Pieces.GetTransform());
    Engine::Joint* m_Joint = nullptr;
    Engine::MeshFilter* m_PieceCopy = nullptr;
    Engine::Rigidbody* m_PieceBody = nullptr;
    Engine::ConvexMeshCollider* m_PieceCollider = nullptr;
    RagdollPartsData m_Parts;
};

// The piece shows the arm as it was posed when the body burst, at the arm's place, and keeps that
// shape when the arm moves on.
TEST_F(RagdollPiecesTest, APieceKeepsThePoseOfTheMomentOfDeath)
{
    Frames(1);
    // Taken before the burst, as the arm is turned back afterwards and its own bounds can no
    // longer serve as the reference.
    const Engine::Bounds before = m_Arm.GetComponent<Engine::MeshRenderer>()->WorldBounds();
    ASSERT_NEAR(before.Size().x, 0.6f, 1e-4f) << "the arm lies sideways";

    m_Parts.Enable(m_Ragdoll);
    // Straightens the arm after the burst: a piece still following it would now be 0.6 tall rather
    // than 0.6 wide.
    m_Arm.GetTransform().SetEulerAngles(glm::vec3(0.0f));
    Frames(1);

    EXPECT_TRUE(m_Piece.ActiveInHierarchy());
    const Engine::Bounds piece = m_Piece.GetComponent<Engine::MeshRenderer>()->WorldBounds();
    EXPECT_NEAR(glm::distance(piece.Center, before.Center), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(piece.Size(), before.Size()), 0.0f, 1e-4f);
    // The collider must have one point per vertex of the mesh shown. The next check rules out a
    // match of two empty lists.
    EXPECT_EQ(m_PieceCollider->Points().size(), m_PieceCopy->SharedMesh()->Positions().size());
    EXPECT_FALSE(m_PieceCollider->Points().empty());
}

TEST_F(RagdollPiecesTest, BurstingShowsHidesAndTakesTheBodyApart)
{
    Frames(1);
    m_Parts.Enable(m_Ragdoll);
    EXPECT_TRUE(m_Pieces.ActiveSelf());
    EXPECT_FALSE(m_Hips.ActiveSelf());
    EXPECT_FALSE(m_Joint->IsEnabled()) << "no step may hold the parts together";
    // The joint is only disabled at first and is destroyed by the next frame, so the raw m_Joint
    // must not be read after that. The Ref turns null instead of dangling.
    const Engine::Ref<Engine::Joint> joint = m_Joint;
    Frames(1);
    EXPECT_TRUE(joint.IsNull());

    // The pieces replace the old bodies, and the node list is emptied, so a later ragdoll start
    // has no hold on the hips.
    const std::vector<Engine::Ref<Engine::Rigidbody>> pieces = {m_PieceBody};
    EXPECT_EQ(m_Ragdoll.Bodies(), pieces);
    EXPECT_TRUE(m_Ragdoll.Transforms().empty());
}

// After a burst the ragdoll throws only the pieces: the skin's ordinary ragdoll stays where it was.
TEST_F(RagdollPiecesTest, TheFollowingRagdollStartPushesOnlyThePieces)
{
    Frames(1);
    m_Parts.Enable(m_Ragdoll);
    // The blast sits at x = 0 and the piece at about x = 2, well inside the radius of 5, so the
    // push must point along positive x.
    m_Ragdoll.StartRagdoll(ExplosionData{RangeValue(20.0f), 5.0f, 0.0f}, {0.0f, 1.5f, 0.0f});
    Frames(2);
    EXPECT_TRUE(IsInLevel(m_Piece));
    EXPECT_FALSE(m_PieceBody->IsKinematic());
    EXPECT_GT(m_PieceBody->Velocity().x, 1.0f);
    // The hips stay under the skin and their body stays kinematic, because Enable took both out of
    // the ragdoll's lists.
    EXPECT_FALSE(IsInLevel(m_Hips));
    EXPECT_TRUE(m_HipsBody.IsKinematic());
}

TEST_F(RagdollPiecesTest, WithoutPiecesNothingHappens)
{
    // The other lists stay filled, so this shows that an empty mesh list alone makes Enable leave
    // the objects, the joint and the ragdoll untouched.
    m_Parts.m_MeshDatas.clear();
    Frames(1);
    m_Parts.Enable(m_Ragdoll);
    Frames(1);
    EXPECT_FALSE(m_Pieces.ActiveSelf());
    EXPECT_TRUE(m_Hips.ActiveSelf());
    EXPECT_TRUE(m_Joint->IsEnabled());
    EXPECT_EQ(m_Ragdoll.Bodies().size(), 1u);
    EXPECT_EQ(m_Ragdoll.Transforms().size(), 1u);
}

// A skin that counts its bursts, on an enemy whose death may burst it.
class CountingSkin : public Characters::SkinBase
{
public:
    int Bursts = 0;
    // Stands in for the real burst, so the test sees the enemy's decision without needing any
    // parts data. A count rather than a flag also catches a second burst from one death.
    void CreatePieces() override { ++Bursts; }
};

// A chance below 0 never wins a draw in [0, 1], so those cases are certain.
struct BurstCase
{
    const char* Config; // the ExplodePieces record
    bool ByBarrel;
    bool Bursts;
};

class EnemyBurstTest : public CharacterTestScene, public ::testing::WithParamInterface<BurstCase>
{
protected:
    Engine::Tests::AssetFolder m_Folder;
};

TEST_P(EnemyBurstTest, ChanceAndBarrelDecideTheBurst)
{
    // The doubled braces are fmt escapes for single ones; the case's record goes in as raw JSON.
    // The file is written before the enemy is spawned, so its settings are in place whenever they
    // are read.
    m_Folder.Write(
        "config/GameConfig.json",
        fmt::format(R"({{"CharactersData": {{"EnemyBasic": {{"ExplodePieces": {}}}}}}})", GetParam().Config));
    Engine::GameObject& object = Spawn("Enemy");
    auto& enemy = object.AddComponent<TestEnemy>();
    enemy.SetStartHealth(1);
    auto& skin = Spawn("Skin", glm::vec3(0.0f), &object.GetTransform()).AddComponent<CountingSkin>();
    TestTarget& barrel = SpawnTarget("Barrel", {3.0f, 0.0f, 0.0f}, 1);
    Frames(1);
    enemy.SetSkin(skin);

    // The barrel is named as the source of the damage; the other form has no source at all.
    const CharacterBase::DamageData damage =
        GetParam().ByBarrel ? CharacterBase::DamageData(barrel) : CharacterBase::DamageData();
    // 999 damage against a health of 1 makes the hit deadly in each case, so only the settings and
    // the source decide the result.
    enemy.Damage(glm::vec3(0.0f), {1.0f, 0.0f, 0.0f}, damage, 999);
    EXPECT_EQ(skin.Bursts, GetParam().Bursts ? 1 : 0);
}

// IsWork false wins over everything, even a certain chance and a barrel. With it on, a barrel
// bursts the enemy despite a lost draw, and leaving BarrelAlways out acts like true. Setting it to
// false, as in the last case, leaves barrels to the draw as well, which -1 loses.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyBurstTest,
    ::testing::Values(BurstCase{R"({"IsWork": false, "Chance": {"Chance": 1}})", false, false},
                      BurstCase{R"({"IsWork": false, "Chance": {"Chance": 1}})", true, false},
                      BurstCase{R"({"IsWork": true, "Chance": {"Chance": 1}})", false, true},
                      BurstCase{R"({"IsWork": true, "Chance": {"Chance": -1}})", false, false},
                      BurstCase{R"({"IsWork": true, "Chance": {"Chance": -1}})", true, true},
                      BurstCase{R"({"IsWork": true, "Chance": {"Chance": -1}, "BarrelAlways": false})", true,
                                false}));

} // namespace
} // namespace Lumo::Game::Testing
