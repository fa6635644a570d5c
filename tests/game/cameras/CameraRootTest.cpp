#include "game/cameras/CameraRoot.h"

#include "engine/math/Rotation.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPhase.h"
#include "framework/core/Application.h"
#include "framework/core/GameManagerBase.h"
#include "framework/core/StorageManager.h"
#include "game/cameras/CameraFOVSize.h"
#include "game/cameras/CameraShake.h"
#include "game/characters/CharacterPlayer.h"
#include "game/data/GameConfig.h"
#include "game/data/GameDataTypes.h"
#include "game/managers/GameManager.h"
#include "tests/TemporaryFolder.h"
#include "tests/engine/assets/AssetFolder.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace Lumo::Game::Testing
{
namespace
{

using Cameras::CameraRoot;
using Managers::GameManager;
using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

// Gives tests a way to fill fields that CameraRoot keeps from outside callers. It stores the
// addresses of the transforms, so they have to outlive their use by the rig.
class TestRig : public CameraRoot
{
public:
    void SetUp(Engine::Transform& i_Rotator, Engine::Transform& i_Hand, const FollowData& i_Follow)
    {
        m_Rotator = &i_Rotator;
        m_Hand = &i_Hand;
        m_FollowData = i_Follow;
    }
};

// One pose per list, named after the moment it is for; the blends take whole numbers of frames.
constexpr const char* k_Config = R"({"CameraData": {
  "StartCamera": {"IsWork": true, "TransformDatas": {"m_TransformDatas": [
      {"Name": "Start", "RootRotation": [10, 150, 0], "HandPosition": [0, 2, -4]}]}},
  "m_GameTransform": {"TransformDatas": {"m_TransformDatas": [
      {"Name": "Game", "RootRotation": [20, 0, 0], "HandPosition": [0.5, 2.5, -3.5]}]},
      "FOV": 70, "Time": 1, "Delay": 0, "Ease": "OutSine"},
  "WinCamera": {"TransformDatas": {"m_TransformDatas": [
      {"Name": "Win", "RootRotation": [15, -170, 0], "HandPosition": [0, 1.8, -3]}]},
      "FOV": 50, "Time": 0.5, "Delay": 0, "Ease": "Linear"},
  "FailCamera": {"TransformDatas": {"m_TransformDatas": [
      {"Name": "Fail", "RootRotation": [60, 0, 0], "HandPosition": [0, 6, -2]}]},
      "FOV": 80, "Time": 1, "Delay": 0.5, "Ease": "Linear"}}})";

// A rig (root, rotator, hand, main camera) in a scene whose configuration holds k_Config.
class CameraRootTest : public CharacterTestScene
{
protected:
    // The members are already built when this body runs, but no frame has passed since, so the
    // configuration and the camera tag are in place before the rig's first frame. Tweens left over
    // from an earlier test are killed first because the manager is shared.
    CameraRootTest()
    {
        Data::RegisterGameDataTypes();
        Engine::InstallTweenPhase(m_Engine);
        Engine::Tweens().KillAll();
        m_Folder.Write("config/GameConfig.json", k_Config);
        m_CameraObject.SetTag(std::string(Engine::Camera::MainCameraTag));
        // None of the expected views is 40 degrees, so a test that reads 60 knows the value was
        // set after this point.
        m_Camera.SetFieldOfView(40.0f);
    }
    // This body runs before the members and the base scene are destroyed, so no tween is left
    // pointing at their objects.
    ~CameraRootTest() override { Engine::Tweens().KillAll(); }

    // The references are assigned before the frame runs, so the rig's first update already has its
    // rotator and hand. Call it once per test, before raising events.
    TestRig& Rig(const CameraRoot::FollowData& i_Follow = {})
    {
        m_Rig.SetUp(m_Rotator, m_Hand, i_Follow);
        Frames(1);
        return m_Rig;
    }
    // Rounds instead of truncating, because a float quotient such as 0.3 / 0.02 can land just
    // under 15 and would lose a frame.
    void Seconds(float i_Seconds) { Frames(static_cast<int>(std::lround(i_Seconds / k_Frame))); }
    // Returns the live configuration by reference, so a test can change a setting and have the rig
    // see it.
    static Data::CameraData& Config() { return Data::GameConfig::Instance()->CameraData; }

    // The rig shows the pose: rotator angles (as an orientation) and hand offset.
    void ExpectPose(const Cameras::TransformData& i_Pose, const std::string& i_Context) const
    {
        // Compares orientations and not raw angles, so a yaw of -170 and one of 190 count as the
        // same pose.
        EXPECT_LT(Engine::Math::Angle(m_Rotator.LocalRotation(), Engine::Math::Euler(i_Pose.RootRotation)),
                  0.05f)
            << i_Context;
        EXPECT_NEAR(glm::distance(m_Hand.LocalPosition(), i_Pose.HandPosition), 0.0f, 1e-4f) << i_Context;
    }

    Engine::Tests::AssetFolder m_Folder;
    // The declaration order matters from here: each object is spawned under the transform of the
    // one before it, so moving a line up would use a reference that is not yet bound.
    Engine::GameObject& m_RootObject = Spawn("Rig");
    Engine::Transform& m_Rotator =
        Spawn("Rotator", glm::vec3(0.0f), &m_RootObject.GetTransform()).GetTransform();
    Engine::Transform& m_Hand = Spawn("Hand", glm::vec3(0.0f), &m_Rotator).GetTransform();
    Engine::GameObject& m_CameraObject = Spawn("Camera", glm::vec3(0.0f), &m_Hand);
    Engine::Camera& m_Camera = m_CameraObject.AddComponent<Engine::Camera>();
    TestRig& m_Rig = m_RootObject.AddComponent<TestRig>();
};

// Sets the two bounds and the two damping rates and leaves the other follow fields at their
// defaults.
CameraRoot::FollowData Follow(float i_MaxDeltaY, float i_DampingY, float i_MaxDeltaXZ, float i_DampingXZ)
{
    CameraRoot::FollowData data;
    data.maxDeltaY = i_MaxDeltaY;
    data.dampingY = i_DampingY;
    data.maxDeltaXZ = i_MaxDeltaXZ;
    data.m_DampingXZ = i_DampingXZ;
    return data;
}

TEST_F(CameraRootTest, OnStartTheRigRestsInTheStartPoseAtSixtyDegreesWithoutFollowing)
{
    TestRig& rig = Rig();
    ExpectPose(Config().StartCamera.TransformDatas.TransformData(), "start");
    // The start entry of the configuration has no FOV, yet the camera must leave the fixture's 40
    // degrees for 60.
    EXPECT_FLOAT_EQ(m_Camera.FieldOfView(), 60.0f);
    EXPECT_FALSE(rig.GetFollowData().isWork);
    EXPECT_FALSE(rig.GetFollowData().playerPosition);

    // With the start pose switched off, the rig falls back to the game pose, and it does so within
    // the call since no frame runs in between.
    Config().StartCamera.IsWork = false;
    rig.SetDefaultTransform();
    ExpectPose(Config().GameTransform().TransformDatas.TransformData(), "start pose off");
}

// The lag on each axis never exceeds its bound: a far target pulls the root to just inside the
// bound in one frame, from where it eases in by damping * frame time per frame.
TEST_F(CameraRootTest, TheRootLagsBehindThePlayerByAtMostTheBoundOnEachAxis)
{
    auto& player = SpawnCharacter<Characters::CharacterPlayer>("Player");
    Rig(Follow(1.0f, 5.0f, 2.0f, 10.0f));
    // This event puts the root exactly on the player's follow position, with no easing, and gives
    // the following steps a known origin.
    Managers::LevelSpawner::InitCompletedListeners();
    EXPECT_EQ(m_RootObject.GetTransform().Position(), player.FollowPosition());

    // The jump leaves gaps of 3 on X and Y, beyond their bounds of 2 and 1, but only 0.5 on Z. X
    // and Y are therefore pulled in to the bound, while Z just eases by 10 * 0.02, a fifth of its
    // gap, to 0.1.
    player.GetTransform().SetPosition({3.0f, 3.0f, 0.5f});
    Frames(1);
    const glm::vec3 first = m_RootObject.GetTransform().Position();
    EXPECT_NEAR(first.y, 3.0f - 1.0f + CameraRoot::k_DeltaInset, 1e-6f);
    EXPECT_NEAR(first.x, 3.0f - 2.0f + CameraRoot::k_DeltaInset, 1e-6f);
    EXPECT_NEAR(first.z, 0.5f * (10.0f * k_Frame), 1e-6f);

    // The inset left both gaps slightly smaller than their bounds, so this frame eases instead of
    // clamping: Y covers 5 * 0.02, a tenth of what remains, and X a fifth.
    Frames(1);
    const glm::vec3 second = m_RootObject.GetTransform().Position();
    EXPECT_NEAR(second.y, first.y + (3.0f - first.y) * (5.0f * k_Frame), 1e-5f);
    EXPECT_NEAR(second.x, first.x + (3.0f - first.x) * (10.0f * k_Frame), 1e-5f);

    // Below the root the bound holds the other way.
    player.GetTransform().SetPosition({3.0f, -5.0f, 0.5f});
    // The root now comes from above, so the inset changes sign: it stops just below -4, still on
    // the inner side of the bound of 1 around -5.
    Frames(1);
    EXPECT_NEAR(m_RootObject.GetTransform().Position().y, -5.0f + 1.0f - CameraRoot::k_DeltaInset, 1e-5f);
    // Over 150 frames the Y gap shrinks by a factor of 0.9 each time, which leaves far less than
    // the tolerance.
    Seconds(3.0f);
    EXPECT_NEAR(glm::distance(m_RootObject.GetTransform().Position(), player.FollowPosition()), 0.0f, 1e-3f);
}

// Following is switched on even though there is no player. The target then falls back to the
// root's own position, so each step has nothing to cover.
TEST_F(CameraRootTest, WithoutAPlayerTheRootStaysWhereItIs)
{
    m_RootObject.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    TestRig& rig = Rig(Follow(1.0f, 5.0f, 1.0f, 5.0f));
    Managers::LevelSpawner::InitCompletedListeners();
    EXPECT_TRUE(rig.GetFollowData().isWork);
    Frames(10);
    EXPECT_EQ(m_RootObject.GetTransform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(rig.TargetFollowPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
}

// One row of the table below. Raise fires the event or events, and Pose is compared with the name
// of the first pose in each configured list to find the expected one.
struct StateCase
{
    const char* Name;
    std::function<void()> Raise;
    const char* Pose;
    float FieldOfView;
    bool IsWork;
};

// GoogleTest finds this by argument-dependent lookup and uses it in its messages; without it a
// failing case would be shown as raw bytes.
void PrintTo(const StateCase& i_Case, std::ostream* o_Stream)
{
    *o_Stream << i_Case.Name;
}

// The parameter interface is mixed in separately because CameraRootTest is already a complete
// fixture.
class CameraRootStateTest : public CameraRootTest, public ::testing::WithParamInterface<StateCase>
{
};

// Each moment of the game blends the rig to its pose and field of view and sets whether it follows
// (after a death it follows the fallen body, so the fail view keeps the player in frame).
TEST_P(CameraRootStateTest, EachGameMomentBlendsToItsPose)
{
    const StateCase& item = GetParam();
    TestRig& rig = Rig();
    GameManagerBase::OnLevelStarted();
    // Lets the one-second game blend finish, so each moment is raised from the settled game pose.
    Seconds(1.5f);
    item.Raise();
    // Longer than the slowest blend, which is the fail one with 0.5 s of delay plus 1 s of
    // movement.
    Seconds(2.0f);
    Data::CameraData& config = Config();
    const Data::CameraData::TransformDatas* const lists[] = {
        &config.StartCamera.TransformDatas, &config.GameTransform().TransformDatas,
        &config.WinCamera.TransformDatas, &config.FailCamera.TransformDatas};
    for (const Data::CameraData::TransformDatas* list : lists)
        if (list->m_TransformDatas.front().Name == item.Pose)
            ExpectPose(list->m_TransformDatas.front(), item.Name);
    EXPECT_NEAR(m_Camera.FieldOfView(), item.FieldOfView, 1e-3f) << item.Name;
    EXPECT_EQ(rig.GetFollowData().isWork, item.IsWork) << item.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Moments, CameraRootStateTest,
    ::testing::Values(
        StateCase{"started", [] { GameManagerBase::OnLevelStarted(); }, "Game", 70.0f, true},
        StateCase{"won", [] { GameManager::PreLevelCompletedListeners(); }, "Win", 50.0f, false},
        StateCase{"lost", [] { GameManager::PreLevelFailedNoContinueListeners(); }, "Fail", 80.0f, true},
        StateCase{"continue offered", [] { GameManagerBase::OnLevelFailed(); }, "Fail", 80.0f, true},
        StateCase{"continued",
                  []
                  {
                      GameManagerBase::OnLevelFailed();
                      GameManagerBase::OnLevelContinue();
                  },
                  "Game", 70.0f, true},
        StateCase{"reset", [] { GameManagerBase::OnGameReset(); }, "Start", 60.0f, false}),
    [](const ::testing::TestParamInfo<StateCase>& i_Info)
    {
        std::string name = i_Info.param.Name;
        std::erase(name, ' ');
        return name;
    });

// On a tall phone the poses' fields of view are widened by the camera's fitter, not replaced by the
// blends: the start, game and win poses all keep the same horizontal extent as on an ordinary phone.
TEST_F(CameraRootTest, OnATallScreenEveryPoseKeepsTheFittersWidening)
{
    constexpr int k_Width = 1080;
    constexpr int k_Height = 2340;
    Engine::Screen::SetSize(k_Width, k_Height);
    auto& fit = m_CameraObject.AddComponent<Cameras::CameraFOVSize>();
    fit.Camera = &m_Camera;
    // At 1080 x 2340 the aspect is about 0.4615, so each angle grows by 0.56 / 0.4615, about
    // 1.213: 60 gives 72.8, 70 gives about 84.9 and 50 about 60.7.
    const auto widened = [](const float i_FieldOfView)
    { return Cameras::CameraFOVSize::FieldOfViewFor(i_FieldOfView, 0.56f, k_Width, k_Height); };
    Rig();
    Frames(1);
    EXPECT_NEAR(m_Camera.FieldOfView(), 72.8f, 0.05f);
    GameManagerBase::OnLevelStarted();
    Seconds(1.5f);
    EXPECT_NEAR(m_Camera.FieldOfView(), widened(70.0f), 1e-3f);
    GameManager::PreLevelCompletedListeners();
    Seconds(1.0f);
    EXPECT_NEAR(m_Camera.FieldOfView(), widened(50.0f), 1e-3f);
    // The screen size is static and the fixture does not restore it, so it is put back here for
    // the tests that follow.
    Engine::Screen::SetSize(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
}

// Halfway through the game blend an out-sine curve has covered sin(pi/4) of the way, for the
// hand, the rotator and the field of view alike.
TEST_F(CameraRootTest, TheGameBlendFollowsItsEasing)
{
    Rig();
    const Cameras::TransformData start = Config().StartCamera.TransformDatas.TransformData();
    const Cameras::TransformData game = Config().GameTransform().TransformDatas.TransformData();
    GameManagerBase::OnLevelStarted();
    Seconds(0.5f);
    // About 0.707, so the field of view should stand near 67.1 degrees after half of the
    // one-second blend.
    const float eased = std::sin(0.25f * std::numbers::pi_v<float>);
    const glm::vec3 hand = start.HandPosition + (game.HandPosition - start.HandPosition) * eased;
    EXPECT_NEAR(glm::distance(m_Hand.LocalPosition(), hand), 0.0f, 2e-3f);
    EXPECT_NEAR(m_Camera.FieldOfView(), 60.0f + (70.0f - 60.0f) * eased, 2e-2f);
    // The share of the total angle already turned equals the eased fraction only if the rotator
    // moves along one arc between the two orientations.
    const float turned =
        Engine::Math::Angle(m_Rotator.LocalRotation(), Engine::Math::Euler(start.RootRotation));
    const float total =
        Engine::Math::Angle(Engine::Math::Euler(game.RootRotation), Engine::Math::Euler(start.RootRotation));
    EXPECT_NEAR(turned / total, eased, 0.02f);
}

// The fail blend waits its delay before anything moves.
TEST_F(CameraRootTest, ADelayedBlendStartsAfterItsDelay)
{
    Rig();
    GameManagerBase::OnLevelStarted();
    Seconds(1.5f);
    const glm::vec3 before = m_Hand.LocalPosition();
    GameManager::PreLevelFailedNoContinueListeners();
    // 0.4 s is still inside the 0.5 s delay, so the hand is compared exactly.
    Seconds(0.4f);
    EXPECT_EQ(m_Hand.LocalPosition(), before);
    EXPECT_NEAR(m_Camera.FieldOfView(), 70.0f, 1e-4f);
    // The event is now 1 s old, of which 0.5 s was delay, so 70 has moved half way to 80. One
    // frame changes the view by 0.2 degrees, which the tolerance covers.
    Seconds(0.6f); // halfway through the linear blend
    EXPECT_NEAR(m_Camera.FieldOfView(), 75.0f, 0.3f);
}

TEST_F(CameraRootTest, AResetDuringTheWinBlendStopsItAndRestoresTheStartPose)
{
    Rig();
    GameManagerBase::OnLevelStarted();
    Seconds(1.5f);
    GameManager::PreLevelCompletedListeners();
    // Half of the win blend's 0.5 s, so its tweens are still running when the reset arrives.
    Seconds(0.25f);
    GameManagerBase::OnGameReset();
    EXPECT_FLOAT_EQ(m_Camera.FieldOfView(), 60.0f);
    // The view was already back at 60 without a frame passing. The extra second would let a
    // surviving win tween show itself by moving the rig again.
    Seconds(1.0f);
    ExpectPose(Config().StartCamera.TransformDatas.TransformData(), "after reset");
    EXPECT_FLOAT_EQ(m_Camera.FieldOfView(), 60.0f);
    EXPECT_EQ(m_RootObject.GetTransform().Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// A new blend replaces the running one instead of fighting it.
TEST_F(CameraRootTest, ANewBlendStopsTheRunningOne)
{
    Rig();
    GameManagerBase::OnLevelStarted();
    Seconds(0.3f);
    GameManager::PreLevelCompletedListeners();
    // Both blends would be over by now. The game blend had 0.7 s left against 0.5 s for the win
    // blend, so if it were still alive it would write last and the win pose would not hold.
    Seconds(1.0f);
    ExpectPose(Config().WinCamera.TransformDatas.TransformData(), "win");
    EXPECT_NEAR(m_Camera.FieldOfView(), 50.0f, 1e-3f);
}

TEST_F(CameraRootTest, APoseChosenByNameIsAppliedToTheRigInTheScene)
{
    // Makes this scene the current session, which is how a bare pose list, holding no reference to
    // the rig, can reach it.
    OrvaneSDKSlim::Application::Session session(m_Scene, nullptr);
    Rig();
    // A copy, so adding poses and moving the selection do not alter the shared configuration.
    Data::CameraData::TransformDatas poses = Config().WinCamera.TransformDatas;
    poses.m_TransformDatas.push_back(Config().FailCamera.TransformDatas.TransformData());
    poses.SetTransformByName("fail", true);
    ExpectPose(Config().FailCamera.TransformDatas.TransformData(), "by name");
    // The fail pose sits at index 1 of 2, so stepping on wraps to the win pose, and the rig is
    // updated along with the index.
    poses.SelectNext();
    ExpectPose(Config().WinCamera.TransformDatas.TransformData(), "next");

    m_Hand.SetLocalPosition({1.0f, 2.0f, 3.0f});
    // Reads the hand position just set on the rig, appends it as a third pose and selects it.
    poses.SaveAsNewTransform();
    ASSERT_EQ(poses.m_TransformDatas.size(), 3u);
    EXPECT_EQ(poses.m_CameraIndex, 2);
    EXPECT_EQ(poses.m_TransformDatas[2].HandPosition, glm::vec3(1.0f, 2.0f, 3.0f));
}

float InOutSine(float i_Time)
{
    return (1.0f - std::cos(std::numbers::pi_v<float> * i_Time)) / 2.0f;
}

// The rig in a session over a fresh store, where reduced camera motion can be chosen. The game
// blend is given an overshooting curve, which reduced motion must not use.
class CameraRootReducedMotionTest : public CameraRootTest
{
protected:
    CameraRootReducedMotionTest()
    {
        Config().GameTransform().Ease = Engine::Ease::OutBack;
        Config().ReducedMotion.TimeMultiplier = 2.0f;
        Config().ReducedMotion.Ease = Engine::Ease::InOutSine;
    }
    static void SetReducedMotion(bool i_IsReduced)
    {
        OrvaneSDKSlim::StorageManager::Instance()->SetIsReducedMotion(i_IsReduced);
    }
    // How far along the way from the start pose to the game pose the hand is (0 to 1).
    float GameBlendDone() const
    {
        const glm::vec3 start = Config().StartCamera.TransformDatas.TransformData().HandPosition;
        const glm::vec3 game = Config().GameTransform().TransformDatas.TransformData().HandPosition;
        return glm::dot(m_Hand.LocalPosition() - start, game - start) / glm::dot(game - start, game - start);
    }

    Lumo::Testing::TemporaryFolder m_Data;
    Engine::PreferencesStore m_Store = Engine::PreferencesStore::OpenInFolder(m_Data.Path());
    OrvaneSDKSlim::Application::Session m_Session{m_Scene, &m_Store, m_Data.Path()};
};

// With reduced motion chosen the 1 s game blend lasts 2 s on an in-out sine (half the way at half
// the time) and never passes its pose, although the blend itself is set to overshoot; motion
// effects are not allowed.
TEST_F(CameraRootReducedMotionTest, TheBlendsAreLongerAndNeverOvershoot)
{
    SetReducedMotion(true);
    const CameraRoot& rig = Rig();
    EXPECT_FALSE(rig.IsMotionEffectAllowed());
    GameManagerBase::OnLevelStarted();
    const int half = static_cast<int>(std::lround(1.0f / k_Frame));
    const int threeQuarters = static_cast<int>(std::lround(1.5f / k_Frame));
    float done = 0.0f;
    for (int frame = 1; frame <= 2 * half + 10; ++frame)
    {
        Frames(1);
        EXPECT_GE(GameBlendDone(), done - 1e-5f) << "frame " << frame;
        EXPECT_LE(GameBlendDone(), 1.0f + 1e-5f) << "frame " << frame;
        done = GameBlendDone();
        if (frame == half)
        {
            EXPECT_NEAR(done, 0.5f, 0.01f) << "half the way after half of 2 s";
            EXPECT_NEAR(m_Camera.FieldOfView(), 65.0f, 0.1f);
        }
        if (frame == threeQuarters)
        {
            EXPECT_NEAR(done, InOutSine(0.75f), 0.01f);
        }
    }
    ExpectPose(Config().GameTransform().TransformDatas.TransformData(), "after 2.5 s");
}

// Switched on in the middle of a blend, the blend goes on from where it is with the gentle timing;
// switched off, the next blend takes the configured one again, and motion effects follow.
TEST_F(CameraRootReducedMotionTest, AChangeIsFollowedAtOnce)
{
    const CameraRoot& rig = Rig();
    EXPECT_TRUE(rig.IsMotionEffectAllowed());
    GameManagerBase::OnLevelStarted();
    Seconds(0.25f);
    const float before = GameBlendDone();
    SetReducedMotion(true);
    EXPECT_FALSE(rig.IsMotionEffectAllowed());
    EXPECT_TRUE(rig.IsReducedMotion());
    Frames(1);
    EXPECT_NEAR(GameBlendDone(), before, 0.02f) << "no jump at the switch";
    Seconds(1.0f);
    // A fresh 2 s in-out blend over the rest of the way, which the configured second would have ended.
    EXPECT_NEAR(GameBlendDone(), before + (1.0f - before) * InOutSine((1.0f + k_Frame) / 2.0f), 0.01f);
    Seconds(1.1f);
    ExpectPose(Config().GameTransform().TransformDatas.TransformData(), "gentle blend ended");

    SetReducedMotion(false);
    EXPECT_TRUE(rig.IsMotionEffectAllowed());
    GameManager::PreLevelCompletedListeners();
    Seconds(0.5f);
    ExpectPose(Config().WinCamera.TransformDatas.TransformData(), "the win blend's own 0.5 s");
}

// A blast nearby shakes the camera inside the rig's hand and settles it exactly where it was; with
// reduced motion chosen the same blast moves nothing, and a blast beyond reach never shakes.
TEST_F(CameraRootReducedMotionTest, ABlastShakesTheCameraUnlessMotionIsReduced)
{
    Rig();
    auto& shake = m_CameraObject.AddComponent<Cameras::CameraShake>();
    Frames(1);
    const glm::vec3 rest = m_CameraObject.GetTransform().LocalPosition();
    const glm::vec3 blast = m_CameraObject.GetTransform().Position() + glm::vec3(0.0f, 0.0f, 5.0f);
    const auto largestSway = [&]
    {
        float largest = 0.0f;
        for (int frame = 0; frame < 30; ++frame)
        {
            Frames(1);
            largest = std::max(largest, glm::distance(m_CameraObject.GetTransform().LocalPosition(), rest));
        }
        return largest;
    };
    shake.ShakeFor(blast);
    EXPECT_GT(largestSway(), 0.01f);
    EXPECT_EQ(m_CameraObject.GetTransform().LocalPosition(), rest) << "settled after its 0.35 s";

    shake.ShakeFor(blast + glm::vec3(0.0f, 0.0f, shake.Reach));
    EXPECT_FALSE(shake.IsShaking()) << "out of reach";

    SetReducedMotion(true);
    shake.ShakeFor(blast);
    EXPECT_FALSE(shake.IsShaking());
    EXPECT_EQ(largestSway(), 0.0f);
}

} // namespace
} // namespace Lumo::Game::Testing
