/*
 * Checks the shipped humanoid rig in three stages: its bones match the avatar, its bodies and
 * joints follow the bone tree, and it runs under the animator and then collapses under physics.
 * The fixture loads the template through a real asset database, places one instance above a ground
 * box and steps the engine in fixed frames. Control of the bones passes from the animator to the
 * physics when the animator is disabled and the bodies stop being kinematic. A template that fails
 * to load leaves the rig null, so the tests assert on it before they use it.
 */
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameTypes.h"
#include "game/characters/Ragdoll.h"
#include "tests/RepositoryAssets.h"

#include <cmath>
#include <filesystem>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace Lumo::Content::Tests
{
namespace
{
using Engine::Joint;
using Engine::Rigidbody;
using Engine::Transform;

// One NaN or infinite component is enough to fail, which is how a simulation that has blown up
// shows itself.
bool IsFinite(const glm::vec3 i_Value)
{
    return std::isfinite(i_Value.x) && std::isfinite(i_Value.y) && std::isfinite(i_Value.z);
}

// The game's humanoid rig template, instantiated standing on a ground box in an engine with physics
// and animation, as a character's skin is in a level.
class HumanoidRigTest : public ::testing::Test
{
protected:
    // Fifty frames make one simulated second, so runs of 20, 150 and 300 frames last 0.4, 3 and 6
    // seconds.
    static constexpr float k_Frame = 0.02f;

    // The member initializers have run by now, so m_PreviousMain already holds the earlier main
    // database when SetMain replaces it. Types are registered before the template that names them
    // is loaded.
    HumanoidRigTest()
    {
        Game::RegisterGameTypes();
        m_Assets.SetLogsProblems(false);
        Engine::AssetDatabase::SetMain(&m_Assets);
        Engine::AnimationSystem::Attach(m_Engine);

        Engine::GameObject& ground = m_Engine.GetScene().CreateGameObject("Ground");
        // One unit thick and centred at -0.5, the box has its top at y = 0, the level from which
        // the tests measure heights.
        ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        ground.AddComponent<Engine::BoxCollider>().SetSize({20.0f, 1.0f, 20.0f});

        m_Template = m_Assets.LoadTemplate("templates/characters/Humanoid.json");
        // Reported as non-fatal failures, because GoogleTest's fatal assertions cannot be used in
        // a constructor.
        for (const Engine::AssetProblem& problem : m_Assets.Problems())
            ADD_FAILURE() << problem.ToString();
        if (m_Template != nullptr)
            m_Rig = Engine::Instantiate(*m_Template, m_Engine.GetScene());
    }
    // Runs before the members are destroyed, so the main database pointer no longer refers to
    // m_Assets when that goes away.
    ~HumanoidRigTest() override { Engine::AssetDatabase::SetMain(m_PreviousMain); }

    // Takes a path from the rig's root, such as Hips/Spine. A missing bone is recorded as a
    // failure and the root is returned in its place, so the caller still has a valid reference and
    // the test can go on.
    Transform& Bone(const char* i_Name) const
    {
        Transform* const bone = m_Rig->GetTransform().Find(i_Name);
        EXPECT_NE(bone, nullptr) << i_Name;
        return bone != nullptr ? *bone : m_Rig->GetTransform();
    }
    const std::vector<Engine::Ref<Rigidbody>>& Bodies() const
    {
        return m_Rig->GetComponent<Game::Characters::Ragdoll>()->Bodies();
    }
    // Joint is the base type, so hinges are returned together with the other kinds.
    std::vector<Joint*> Joints() const { return m_Rig->GetComponentsInChildren<Joint>(); }

    // Both ends of a joint in world space: they meet while the joint holds.
    static float AnchorGap(const Joint& i_Joint)
    {
        // Each anchor is given in the space of its own body, so both are taken to world space
        // before they are compared. The joint must have a connected body.
        const glm::vec3 own = i_Joint.GetTransform().TransformPoint(i_Joint.Anchor());
        const glm::vec3 connected =
            i_Joint.ConnectedBody()->GetTransform().TransformPoint(i_Joint.ConnectedAnchor());
        return glm::distance(own, connected);
    }

    // How far a limb's lower bone is bent from straight, in degrees, positive forward (toward +z
    // of the upper bone).
    static float ForwardBend(const Transform& i_Upper, const Transform& i_Lower)
    {
        // Turns the lower bone's downward axis into the upper bone's space. A straight limb gives
        // (0, -1, 0) and atan2(0, 1) = 0; a lower bone pointing forward gives (0, 0, 1) and 90
        // degrees, one pointing back gives -90. Sideways lean in x is ignored.
        const glm::vec3 down =
            glm::inverse(i_Upper.Rotation()) * i_Lower.Rotation() * glm::vec3(0.0f, -1.0f, 0.0f);
        return glm::degrees(std::atan2(down.z, -down.y));
    }

    Engine::AssetDatabase* const m_PreviousMain = Engine::AssetDatabase::Main();
    Engine::AssetDatabase m_Assets{Lumo::Testing::RepositoryAssets()};
    Engine::Engine m_Engine;
    // Declared after the engine it refers to, so it is destroyed first.
    Engine::PhysicsWorld m_World{m_Engine};
    std::shared_ptr<Engine::Template> m_Template;
    // Belongs to the engine's scene; stays null when the template did not load.
    Engine::GameObject* m_Rig = nullptr;
};

TEST_F(HumanoidRigTest, StandsAtRestWithEveryAvatarBoneBound)
{
    ASSERT_NE(m_Rig, nullptr);
    auto* const animator = m_Rig->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->Controller(), nullptr);
    ASSERT_NE(animator->GetAvatar(), nullptr);
    const Engine::Avatar& avatar = *animator->GetAvatar();
    ASSERT_EQ(avatar.Bones.size(), 17u);

    // At rest no bone turns: the clips' rotations are the bones' whole local rotations.
    for (const Engine::AvatarBone& bone : avatar.Bones)
    {
        const Transform& node = Bone(bone.Path.c_str());
        EXPECT_EQ(node.GetGameObject().Name(), bone.Name);
        // Compares components, so the sign counts too: (0, 0, 0, -1) is the same rotation as
        // identity but lies at distance 2 and would fail.
        EXPECT_LT(glm::distance(glm::vec4(node.LocalRotation().x, node.LocalRotation().y,
                                          node.LocalRotation().z, node.LocalRotation().w),
                                glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)),
                  1e-6f)
            << bone.Name;
    }
    EXPECT_EQ(Bone("Hips").LocalPosition(), glm::vec3(0.0f, 1.0f, 0.0f));
    // Facing +z: the left side is at -x, the toes point forward, the head is on top.
    EXPECT_LT(Bone("Hips/Spine/Chest/LeftUpperArm").Position().x, -0.1f);
    EXPECT_GT(Bone("Hips/RightUpperLeg").Position().x, 0.05f);
    const Transform* const footMesh = Bone("Hips/LeftUpperLeg/LeftLowerLeg/LeftFoot").Find("Foot Mesh");
    ASSERT_NE(footMesh, nullptr);
    EXPECT_GT(footMesh->LocalPosition().z, 0.0f);
    EXPECT_GT(Bone("Hips/Spine/Chest/Neck/Head").Position().y, 1.5f);

    // A frame is run before the skeleton is read. Each bone is then looked up by name and must be
    // the very node that its path leads to, not another of the same name.
    m_Engine.RunFrames(1, k_Frame);
    const Engine::Skeleton& skeleton = animator->GetSkeleton();
    for (const Engine::AvatarBone& bone : avatar.Bones)
    {
        // A negative index means the bone is not there; the assertion stops before the cast would
        // turn it into a huge unsigned number.
        const int index = skeleton.IndexOf(bone.Name);
        ASSERT_GE(index, 0) << bone.Name;
        EXPECT_EQ(skeleton.At(static_cast<std::size_t>(index)).Node.Get(), &Bone(bone.Path.c_str()))
            << bone.Name;
    }
}

TEST_F(HumanoidRigTest, RagdollHasAKinematicBodyPerMajorBoneJoinedAlongTheBones)
{
    ASSERT_NE(m_Rig, nullptr);
    const auto* const ragdoll = m_Rig->GetComponent<Game::Characters::Ragdoll>();
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_EQ(ragdoll->MainBody(), Bone("Hips").GetGameObject().GetComponent<Rigidbody>());

    // Eleven of the avatar's seventeen bones. Others, such as the spine and neck, carry no body.
    const std::set<std::string> majorBones = {
        "Hips",          "Chest",        "Head",         "LeftUpperArm",  "LeftLowerArm", "RightUpperArm",
        "RightLowerArm", "LeftUpperLeg", "LeftLowerLeg", "RightUpperLeg", "RightLowerLeg"};
    std::set<std::string> bodyBones;
    for (const Engine::Ref<Rigidbody>& body : Bodies())
    {
        ASSERT_NE(body.Get(), nullptr);
        bodyBones.insert(body->GetGameObject().Name());
        EXPECT_TRUE(body->IsKinematic()) << body->GetGameObject().Name();
        const auto colliders = body->GetGameObject().GetComponents<Engine::Collider>();
        ASSERT_EQ(colliders.size(), 1u) << body->GetGameObject().Name();
        EXPECT_EQ(colliders.front()->AttachedRigidbody(), body.Get());
    }
    // A set hides duplicates and knows just the bodies the ragdoll lists. The count of bodies in
    // the whole tree, checked next, also catches one that the ragdoll has missed.
    EXPECT_EQ(bodyBones, majorBones);
    EXPECT_EQ(m_Rig->GetComponentsInChildren<Rigidbody>().size(), majorBones.size());

    // Every body but the hips hangs on the nearest body above it in the bone tree.
    const std::vector<Joint*> joints = Joints();
    EXPECT_EQ(joints.size(), majorBones.size() - 1);
    for (const Joint* joint : joints)
    {
        const Transform& bone = joint->GetTransform();
        const std::string& name = bone.GetGameObject().Name();
        ASSERT_NE(joint->ConnectedBody(), nullptr) << name;
        // Climbs past bones without a body: from Head it skips Neck and stops at Chest, and from
        // Chest it skips Spine and stops at Hips.
        Transform* above = bone.Parent();
        while (above != nullptr && above->GetGameObject().GetComponent<Rigidbody>() == nullptr)
            above = above->Parent();
        ASSERT_NE(above, nullptr);
        EXPECT_EQ(joint->ConnectedBody(), above->GetGameObject().GetComponent<Rigidbody>()) << name;
        const bool hinge = dynamic_cast<const Engine::HingeJoint*>(joint) != nullptr;
        // Works both ways: an elbow or knee without a hinge fails, and so does a hinge at any
        // other joint.
        EXPECT_EQ(hinge, name.ends_with("LowerArm") || name.ends_with("LowerLeg")) << name;
    }
}

TEST_F(HumanoidRigTest, AnimatesThenFallsAsARagdollAndComesToRest)
{
    ASSERT_NE(m_Rig, nullptr);
    auto* const animator = m_Rig->GetComponent<Engine::Animator>();
    Transform& hips = Bone("Hips");
    m_Engine.RunFrames(20, k_Frame);
    animator->SetBool("Run", true);
    bool moved = false;
    for (int frame = 0; frame < 150; ++frame)
    {
        m_Engine.RunFrames(1, k_Frame);
        // Checked after each frame with a fatal assertion, so the test stops at the first frame
        // that goes wrong.
        for (const Engine::Ref<Rigidbody>& body : Bodies())
            ASSERT_TRUE(IsFinite(body->GetTransform().Position())) << body->GetGameObject().Name();
        ASSERT_NEAR(hips.Position().y, 1.0f, 0.2f) << "frame " << frame;
        // w is the cosine of half the angle, so below 0.999 means a turn of more than about 5
        // degrees. The absolute value is taken because q and -q are the same rotation. Once true,
        // the flag stays true.
        moved = moved || std::abs(Bone("Hips/LeftUpperLeg").LocalRotation().w) < 0.999f;
    }
    EXPECT_TRUE(moved) << "the run clip never swung the legs";
    EXPECT_EQ(animator->GetCurrentStateName(0), "Run");

    // Death: the animator lets go and the bodies fall.
    const glm::vec3 start = hips.Position();
    // Done before the bodies are released, so the animator does not go on posing bones that the
    // physics now moves.
    animator->SetEnabled(false);
    for (const Engine::Ref<Rigidbody>& body : Bodies())
        body->SetIsKinematic(false);
    m_Engine.RunFrames(300, k_Frame);

    for (const Engine::Ref<Rigidbody>& body : Bodies())
    {
        const std::string& name = body->GetGameObject().Name();
        // The ground's top is at 0, so a centre of mass between 0 and 0.6 belongs to a body lying
        // down. The drift check below leaves height out and measures from where the hips were at
        // death.
        const glm::vec3 position = body->WorldCenterOfMass();
        ASSERT_TRUE(IsFinite(position)) << name;
        EXPECT_GT(position.y, 0.0f) << name << " sank into the ground";
        EXPECT_LT(position.y, 0.6f) << name << " is not lying on the ground";
        EXPECT_LT(glm::distance(glm::vec2(position.x, position.z), glm::vec2(start.x, start.z)), 2.0f)
            << name;
        EXPECT_LT(glm::length(body->Velocity()), 0.1f) << name << " has not come to rest";
    }
    for (const Joint* joint : Joints())
    {
        EXPECT_FALSE(joint->IsBroken());
        EXPECT_LT(AnchorGap(*joint), 0.05f) << joint->GetGameObject().Name();
    }
    // Elbows bend forward only, knees backward only (a little slack for the solver).
    for (const char* side : {"Left", "Right"})
    {
        const std::string arm = std::string("Hips/Spine/Chest/") + side + "UpperArm";
        const std::string leg = std::string("Hips/") + side + "UpperLeg";
        const float elbow = ForwardBend(Bone(arm.c_str()), Bone((arm + "/" + side + "LowerArm").c_str()));
        const float knee = ForwardBend(Bone(leg.c_str()), Bone((leg + "/" + side + "LowerLeg").c_str()));
        // Forward is positive, so a knee folded back by 90 degrees reads -90 and passes, while an
        // elbow with that reading would fail.
        EXPECT_GT(elbow, -10.0f) << side;
        EXPECT_LT(elbow, 150.0f) << side;
        EXPECT_LT(knee, 10.0f) << side;
        EXPECT_GT(knee, -145.0f) << side;
    }
}

} // namespace
} // namespace Lumo::Content::Tests
