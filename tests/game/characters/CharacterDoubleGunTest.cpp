/*
 * Steps a two-pistol character and its aim controllers frame by frame and checks volleys, fire
 * events, the hand-over to a skin and the solver's weight. Small subclasses open protected
 * members, so a test can place guns, aims, a skin and the volley countdown directly. Firing tests
 * run one frame, call StartFire, set the countdown where its exact value matters, and count the
 * bullets gathered in m_Shots. Aim tests build an arm and a hand around a solver and read weight,
 * target position and direction. A frame is 0.02 s, so the durations are given in frames.
 */
#include "game/characters/CharacterDoubleGun.h"

#include "engine/anim/AimIK.h"
#include "game/characters/AimController.h"
#include "tests/game/characters/WeaponTestScene.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>
#include <map>

namespace Lumo::Game::Testing
{
namespace
{

using ::testing::ElementsAre;

class TestDoubleGun : public Characters::CharacterDoubleGun
{
public:
    float Delay = 0.2f;
    std::vector<std::string> Events;

    // Reads the public field on every call, so a test can change the delay at any time.
    float DelayToAttack() const override { return Delay; }
    float BulletVelocity() const override { return 5.0f; }

    void Arm(Objects::WeaponBase& i_Right, Objects::WeaponBase& i_Left)
    {
        m_WaponRigth = &i_Right;
        m_WaponLeft = &i_Left;
    }
    void SetAims(Characters::AimController& i_Right, Characters::AimController& i_Left)
    {
        m_AimRight = &i_Right;
        m_AimLeft = &i_Left;
    }
    void SetSkin(Characters::SkinBase& i_Skin) { m_Skin = &i_Skin; }
    // Replaces the time left until the next volley. The tests call it after StartFire, so that
    // their value is the one counting down.
    void SetDelayToAttackNow(float i_Delay) { m_AttackData.DelayToAttackNow = i_Delay; }
    // Runs the skin hook by hand, so a test need not wait for the frames that normally lead up to
    // it.
    void Finish() { skinUpdatedFinish(); }

protected:
    // The base step runs first; then the three events are turned into words in one list, so that
    // their order can be compared.
    void OnEnable() override
    {
        CharacterDoubleGun::OnEnable();
        FireStartListeners.Add(this, [this](CharacterDoubleGun&) { Events.push_back("start"); });
        FireStopListeners.Add(this, [this](CharacterDoubleGun&) { Events.push_back("stop"); });
        LateFrameCompletedListeners.Add(this, [this](CharacterDoubleGun&) { Events.push_back("late"); });
    }
};

class OpenAim : public Characters::AimController
{
public:
    // The target is a pointer because an aim without one is a case of its own; the solver is
    // required.
    void Set(Engine::AimIK& i_Solver, Engine::Transform* i_Target)
    {
        m_AimIK = &i_Solver;
        m_Target = i_Target;
    }
};

// A skin with pistol nodes in both hands and a one-bone chain per arm.
class GunSkin : public Characters::SkinBase
{
public:
    void SetUp(Engine::Transform& i_Right, Engine::Transform& i_Left, Engine::Transform& i_Body)
    {
        m_Pistol = &i_Right;
        m_PistolLeft = &i_Left;
        m_Body = &i_Body;
        // The two weights differ on purpose: a right aim fed with the left chain would show 1.0
        // where 0.5 is expected.
        m_AimBonesRight = {{&i_Right, 0.5f}};
        m_AimBonesLeft = {{&i_Left, 1.0f}};
    }
};

class CharacterDoubleGunTest : public WeaponTestScene
{
protected:
    CharacterDoubleGunTest() { m_Hero.Arm(m_Right, m_Left); }

    // Bullets per frame in which any were fired.
    std::map<std::int64_t, int> BulletsPerFrame(int i_Frames)
    {
        // Frames without a shot get no entry, so the size of the map is the number of frames with
        // a volley, not the number of bullets.
        std::map<std::int64_t, int> perFrame;
        for (int i = 0; i < i_Frames; ++i)
        {
            const std::size_t before = m_Shots.size();
            Frames(1);
            if (m_Shots.size() > before)
                perFrame[Engine::Time::FrameCount()] = static_cast<int>(m_Shots.size() - before);
        }
        return perFrame;
    }

    // Declared before the weapons because their initialisers take its transform. All three exist
    // when the constructor body arms the hero.
    TestDoubleGun& m_Hero = SpawnCharacter<TestDoubleGun>("Hero");
    TestWeapon& m_Right = SpawnWeapon("Right", {0.3f, 1.0f, 0.0f}, &m_Hero.GetTransform());
    TestWeapon& m_Left = SpawnWeapon("Left", {-0.3f, 1.0f, 0.0f}, &m_Hero.GetTransform());
};

// A delay shorter than a frame still gives one volley (right, then left) per frame.
TEST_F(CharacterDoubleGunTest, AtMostOneVolleyPerFrame)
{
    // A twentieth of a frame: making up for lost time would give 20 volleys in each frame instead
    // of one.
    m_Hero.Delay = 0.001f;
    Frames(1);
    m_Hero.StartFire();
    // With nothing left to wait for, the first volley falls in the very next frame, so ten frames
    // give ten entries.
    m_Hero.SetDelayToAttackNow(0.0f);
    const std::map<std::int64_t, int> perFrame = BulletsPerFrame(10);
    EXPECT_EQ(perFrame.size(), 10u);
    for (const auto& [frame, bullets] : perFrame)
        EXPECT_EQ(bullets, 2) << "frame " << frame;
    ASSERT_GE(m_Shots.size(), 2u);
    // The start position tells which gun fired: 0.3 is the right one and -0.3 the left, which
    // fixes the order within a volley.
    EXPECT_EQ(m_Shots[0]->GetTransform().Position().x, 0.3f);
    EXPECT_EQ(m_Shots[1]->GetTransform().Position().x, -0.3f);
}

TEST_F(CharacterDoubleGunTest, NoVolleyUntilTheDelayRunsOutAndNoneAfterStop)
{
    m_Hero.Delay = 0.1f;
    Frames(1);
    m_Hero.StartFire();
    // Lies between seven frames (0.14 s) and eight (0.16 s), so rounding cannot shift the volley
    // to another frame.
    m_Hero.SetDelayToAttackNow(0.15f);
    Frames(7); // 0.14 s
    EXPECT_TRUE(m_Shots.empty());
    Frames(1);
    EXPECT_EQ(m_Shots.size(), 2u);
    m_Hero.StopFire();
    // 0.4 s is four times the delay, so firing that went on after the stop would show.
    Frames(20);
    EXPECT_EQ(m_Shots.size(), 2u);
    EXPECT_FALSE(m_Hero.IsFire());
}

// Volleys follow game time: at a time scale of 0.25 the same real time brings a quarter of them.
TEST_F(CharacterDoubleGunTest, SlowMotionMakesVolleysFourTimesRarerInRealTime)
{
    constexpr int k_RealFrames = 600; // 12 s
    m_Hero.Delay = 0.2f;
    Frames(1);
    m_Hero.StartFire();
    // 12 s at 0.2 s a volley is about 60. The second run covers 3 s of game time and so about 15;
    // one volley more or less at its edges gives 60 / 16 = 3.75 or 60 / 14 = 4.29, both within the
    // tolerance.
    const std::size_t normal = BulletsPerFrame(k_RealFrames).size();
    Engine::Time::SetTimeScale(0.25f);
    const std::size_t slow = BulletsPerFrame(k_RealFrames).size();
    // Stops the test before the division below if no volley was fired.
    ASSERT_GT(slow, 0u);
    const float ratio = static_cast<float>(normal) / static_cast<float>(slow);
    EXPECT_NEAR(ratio, 4.0f, 0.4f) << normal << " against " << slow;
}

TEST_F(CharacterDoubleGunTest, FireEventsAndTheLateStepAreAnnounced)
{
    Frames(1);
    // Drops what the first frame recorded, so the list begins with the StartFire call.
    m_Hero.Events.clear();
    m_Hero.StartFire();
    EXPECT_TRUE(m_Hero.IsFire());
    Frames(1);
    m_Hero.StopFire();
    Frames(1);
    // The late step comes once per frame whether or not the character fires, as the one after the
    // stop shows.
    EXPECT_THAT(m_Hero.Events, ElementsAre("start", "late", "stop", "late"));
}

// A bound skin takes the pistols into its hands and its chains into the aims.
TEST_F(CharacterDoubleGunTest, ABoundSkinHoldsThePistolsAndFeedsTheAims)
{
    Engine::GameObject& skinObject = Spawn("Skin", glm::vec3(0.0f), &m_Hero.GetTransform());
    Engine::GameObject& rightHand = Spawn("RightHand", {0.5f, 1.2f, 0.2f}, &skinObject.GetTransform());
    Engine::GameObject& leftHand = Spawn("LeftHand", {-0.5f, 1.2f, 0.2f}, &skinObject.GetTransform());
    auto& skin = skinObject.AddComponent<GunSkin>();
    skin.SetUp(rightHand.GetTransform(), leftHand.GetTransform(), skinObject.GetTransform());
    m_Hero.SetSkin(skin);
    auto& rightSolver = Spawn("RightAim").AddComponent<Engine::AimIK>();
    auto& leftSolver = Spawn("LeftAim").AddComponent<Engine::AimIK>();
    auto& rightAim = rightSolver.GetGameObject().AddComponent<OpenAim>();
    auto& leftAim = leftSolver.GetGameObject().AddComponent<OpenAim>();
    rightAim.Set(rightSolver, nullptr);
    leftAim.Set(leftSolver, nullptr);
    m_Hero.SetAims(rightAim, leftAim);

    // Has to follow SetSkin and SetAims, because this one call hands over both the pistols and the
    // bone chains.
    m_Hero.Finish();
    EXPECT_EQ(m_Right.GetTransform().Parent(), &rightHand.GetTransform());
    EXPECT_EQ(m_Left.GetTransform().Parent(), &leftHand.GetTransform());
    // The pistol snaps onto the hand node and does not keep its old place: its x goes from 0.3 to
    // the hand's 0.5.
    EXPECT_EQ(m_Right.GetTransform().LocalPosition(), glm::vec3(0.0f));
    ASSERT_EQ(rightSolver.Bones().size(), 1u);
    EXPECT_EQ(rightSolver.Bones()[0].Bone.Get(), &rightHand.GetTransform());
    EXPECT_FLOAT_EQ(rightSolver.Bones()[0].Weight, 0.5f);
    ASSERT_EQ(leftSolver.Bones().size(), 1u);
    EXPECT_EQ(leftSolver.Bones()[0].Bone.Get(), &leftHand.GetTransform());

    // The drag marker's view of the pistols: each one's own aim ray.
    const std::optional<UI::AimMarkerSource::AimPoint> right = m_Hero.GetTargetPosition(false, false, 4.0f);
    // The first argument picks the gun, false for the right and true for the left. With the hands
    // at x 0.5 and -0.5, comparing x is enough to tell them apart.
    const std::optional<UI::AimMarkerSource::AimPoint> left = m_Hero.GetTargetPosition(true, false, 4.0f);
    ASSERT_TRUE(right && left);
    EXPECT_NEAR(right->Point.x, m_Right.BulletCreatePosition().x, 1e-5f);
    EXPECT_NEAR(left->Point.x, m_Left.BulletCreatePosition().x, 1e-5f);
}

class AimControllerTest : public WeaponTestScene
{
protected:
    AimControllerTest()
    {
        // The hand is what has to point at the target, while the arm is the bone that gets turned;
        // the hand follows as its child.
        m_Solver.SetAimTransform(&m_Hand.GetTransform());
        m_Solver.SetBones({{&m_Arm.GetTransform(), 1.0f}});
        // At zero weight the solver leaves the arm as it is until a test raises the weight.
        m_Solver.SetWeight(0.0f);
        m_Aim.Set(m_Solver, &m_Target.GetTransform());
    }

    Engine::GameObject& m_Character = Spawn("Character");
    Engine::GameObject& m_Arm = Spawn("Arm", {0.0f, 1.0f, 0.0f}, &m_Character.GetTransform());
    Engine::GameObject& m_Hand = Spawn("Hand", {0.0f, 1.0f, 0.5f}, &m_Arm.GetTransform());
    Engine::GameObject& m_Target = Spawn("Target", {5.0f, 1.0f, 0.0f}, &m_Character.GetTransform());
    Engine::AimIK& m_Solver = m_Character.AddComponent<Engine::AimIK>();
    OpenAim& m_Aim = m_Character.AddComponent<OpenAim>();
};

// The target stays in the world (under the level root) while the character moves, and a solve
// with full weight turns the hand onto it.
TEST_F(AimControllerTest, TheChainAimsAtATargetThatStaysInTheWorld)
{
    // The target begins as a child of the character and is under the level root after this frame.
    // Moving the character any earlier would carry the target along to z -2.
    Frames(1);
    EXPECT_TRUE(IsInLevel(m_Target));
    m_Character.GetTransform().SetPosition({0.0f, 0.0f, -2.0f});
    EXPECT_EQ(m_Aim.TargetPosition(), glm::vec3(5.0f, 1.0f, 0.0f));

    m_Solver.SetWeight(1.0f);
    m_Aim.UpdateAim();
    // Measured after the solve, because turning the arm also moves the hand. A dot product within
    // 0.001 of 1 means an angle of less than about 2.6 degrees.
    const glm::vec3 toTarget = glm::normalize(m_Aim.TargetPosition() - m_Hand.GetTransform().Position());
    EXPECT_NEAR(glm::dot(m_Hand.GetTransform().Forward(), toTarget), 1.0f, 1e-3f);
}

// Enable fades the weight in over its time (0.25 s when none is given); Disable without a time
// drops it at once and stops the fade.
TEST_F(AimControllerTest, EnableAndDisableFadeTheSolverWeight)
{
    Frames(1);
    m_Aim.Enable(0.2f);
    Frames(5); // 0.1 s
    EXPECT_GT(m_Solver.Weight(), 0.3f);
    EXPECT_LT(m_Solver.Weight(), 1.0f);
    // Eleven frames in all make 0.22 s, just past the fade time of 0.2 s.
    Frames(6);
    EXPECT_FLOAT_EQ(m_Solver.Weight(), 1.0f);

    m_Aim.Disable(0.0f);
    EXPECT_FLOAT_EQ(m_Solver.Weight(), 0.0f);

    // A negative time counts as none given. Twelve frames end at 0.24 s, just short of the default
    // fade, so the weight is still below one.
    m_Aim.Enable(-1.0f);
    Frames(12); // 0.24 s
    EXPECT_LT(m_Solver.Weight(), 1.0f);
    m_Aim.Disable(0.0f);
    // Five more frames would carry a fade that was still running past its end and up to full
    // weight, so a zero shows that it was stopped.
    Frames(5);
    EXPECT_FLOAT_EQ(m_Solver.Weight(), 0.0f);
}

TEST_F(AimControllerTest, WithoutATargetNothingIsSolvedOrMoved)
{
    m_Aim.Set(m_Solver, nullptr);
    // Full weight makes sure that the missing target, and not a weight of zero, is what keeps the
    // arm still.
    m_Solver.SetWeight(1.0f);
    const glm::quat before = m_Arm.GetTransform().Rotation();
    m_Aim.UpdateAim();
    m_Aim.SetTargetPosition({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(m_Arm.GetTransform().Rotation(), before);
    // The position set above is dropped when there is no target to hold it, and the getter answers
    // with the origin.
    EXPECT_EQ(m_Aim.TargetPosition(), glm::vec3(0.0f));
}

} // namespace
} // namespace Lumo::Game::Testing
