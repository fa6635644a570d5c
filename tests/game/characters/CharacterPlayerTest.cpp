#include "game/characters/CharacterPlayer.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Rotation.h"
#include "framework/core/GameManagerBase.h"
#include "game/input/ButtonInputBase.h"
#include "game/managers/GameManager.h"
#include "game/objects/Path.h"
#include "game/objects/PathPoint.h"
#include "game/objects/TrickTrigger.h"
#include "tests/game/characters/WeaponTestScene.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <vector>

namespace Lumo::Game::Testing
{
namespace
{

using Characters::CharacterPlayer;
using eState = CharacterPlayer::eState;
using OrvaneSDKSlim::GameManagerV1::GameManagerBase;
using ::testing::ElementsAre;

class TestPlayer : public CharacterPlayer
{
public:
    void SetPath(Objects::Path& i_Path) { m_Path = &i_Path; }
    void Arm(Objects::WeaponBase& i_Right, Objects::WeaponBase& i_Left)
    {
        m_WaponRigth = &i_Right;
        m_WaponLeft = &i_Left;
    }
    void SetRotationVelocity(float i_Velocity) { m_RotationVelocity = i_Velocity; }
};

// A player at the origin facing +z, a path whose points the tests lay out, and a record of every
// state assignment. Without a configuration the player runs at 8 units per second and starts its
// first run 0.12 s after the level start.
class CharacterPlayerTest : public WeaponTestScene
{
protected:
    CharacterPlayerTest()
    {
        m_Assets.SetLogsProblems(false);
        CharacterPlayer::StateUpdatedListeners.Add(this, [this](CharacterPlayer&, eState i_New, eState)
                                                   { States.push_back(i_New); });
        m_Player.SetPath(m_Path);
        m_Player.Arm(m_Right, m_Left);
    }
    ~CharacterPlayerTest() override { CharacterPlayer::StateUpdatedListeners.RemoveAll(this); }

    Objects::PathPoint& AddPoint(glm::vec3 i_Position, float i_Yaw = 0.0f, bool i_IsControlPoint = false)
    {
        Engine::GameObject& object = Spawn("Point", i_Position, &m_PathObject.GetTransform());
        object.GetTransform().SetRotation(Engine::Math::AngleAxis(i_Yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
        auto& point = object.AddComponent<Objects::PathPoint>();
        point.IsControlPoint = i_IsControlPoint;
        m_Path.RebuildPathPoints();
        return point;
    }
    // Seconds of game time, in frames.
    void Run(float i_Seconds) { Frames(static_cast<int>(i_Seconds / k_Frame + 0.5f)); }
    float Yaw() const { return Engine::Math::EulerAngles(m_Player.GetTransform().Rotation()).y; }
    glm::vec3 Position() const { return m_Player.GetTransform().Position(); }

    Engine::GameObject& m_PathObject = Spawn("Path");
    Objects::Path& m_Path = m_PathObject.AddComponent<Objects::Path>();
    TestPlayer& m_Player = SpawnCharacter<TestPlayer>("Player");
    TestWeapon& m_Right = SpawnWeapon("Right", {0.3f, 1.0f, 0.0f}, &m_Player.GetTransform());
    TestWeapon& m_Left = SpawnWeapon("Left", {-0.3f, 1.0f, 0.0f}, &m_Player.GetTransform());
    Engine::AssetDatabase m_Assets{std::filesystem::path(__FILE__).parent_path() / "../../../assets"};
    std::vector<eState> States;
};

// From its start the player runs to point 0 and on through every point without a pause; only at
// the last does it become idle, and then it turns to that point's own facing.
TEST_F(CharacterPlayerTest, APathOfNPointsRunsNLegsAndIdlesOnlyAtTheLast)
{
    AddPoint({0.0f, 0.0f, 4.0f});
    AddPoint({4.0f, 0.0f, 4.0f});
    AddPoint({4.0f, 0.0f, 8.0f}, 90.0f);
    Frames(1);
    EXPECT_EQ(m_Player.State(), eState::Welcome);

    GameManagerBase::OnLevelStarted();
    Run(0.12f + 0.5f + 0.25f); // delay, first leg, part of the second
    EXPECT_EQ(m_Player.State(), eState::Run);
    EXPECT_EQ(CharacterPlayer::PathPointIndex(), 1);
    EXPECT_GT(Position().x, 0.5f) << "the second leg follows the first without a stop";

    Run(1.0f);
    EXPECT_THAT(States, ElementsAre(eState::Run, eState::Run, eState::Run, eState::Idle));
    EXPECT_NEAR(glm::distance(Position(), glm::vec3(4.0f, 0.0f, 8.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(Yaw(), 90.0f, 0.5f) << "the turn to the last point's facing has run its 0.15 s";
}

// No path, or a path without points: the run does nothing and the opening state stays.
TEST_F(CharacterPlayerTest, APathWithoutPointsLeavesThePlayerInWelcome)
{
    Frames(1);
    GameManagerBase::OnLevelStarted();
    Run(1.0f);
    EXPECT_EQ(m_Player.State(), eState::Welcome);
    EXPECT_TRUE(States.empty());
    EXPECT_EQ(Position(), glm::vec3(0.0f));
}

// The first volley waits 0.15 s of game time after the touch, so a shorter tap fires nothing; a
// held finger fires.
TEST_F(CharacterPlayerTest, ATapShorterThanTheFirstShotDelayFiresNothing)
{
    Frames(1);
    UI::ButtonInputBase::TapDownListeners(glm::vec2(100.0f, 100.0f));
    EXPECT_TRUE(m_Player.IsFire());
    Run(0.14f);
    UI::ButtonInputBase::TapUpListeners();
    EXPECT_FALSE(m_Player.IsFire());
    Run(1.0f);
    EXPECT_TRUE(m_Shots.empty());

    UI::ButtonInputBase::TapDownListeners(glm::vec2(100.0f, 100.0f));
    Run(0.2f);
    EXPECT_EQ(m_Shots.size(), 2u) << "one volley, both pistols";
}

// The game manager set the last control point to 2: the revived player heads for point 3 once
// 0.1 s have passed, and does not move before.
TEST_F(CharacterPlayerTest, AReviveStartsTowardThePointAfterTheLastControlPointAfterADelay)
{
    for (int i = 0; i < 5; ++i)
        AddPoint({0.0f, 0.0f, 4.0f * static_cast<float>(i + 1)}, 0.0f, i == 2);
    Managers::GameManager::s_LastContolPointIndex = 2;
    m_Player.GetTransform().SetPosition({0.0f, 0.0f, 12.0f});
    m_Player.Revive();
    EXPECT_EQ(m_Player.State(), eState::Run);
    EXPECT_EQ(CharacterPlayer::PathPointIndex(), 3);
    Frames(4); // 0.08 s
    EXPECT_FLOAT_EQ(Position().z, 12.0f);
    Run(0.1f);
    EXPECT_GT(Position().z, 12.0f);
    Run(0.3f);
    EXPECT_EQ(CharacterPlayer::PathPointIndex(), 3);
    EXPECT_NEAR(Position().z, 12.0f + (0.48f - 0.1f) * 8.0f, 0.2f) << "on the leg to point 3 at 8 units/s";
    Run(0.2f);
    EXPECT_EQ(CharacterPlayer::PathPointIndex(), 4) << "point 3 passed, the run flows on";
}

// A trick on the leg to point 1: with BackControllPoint the landed player runs to point 1 again,
// without it on to point 2.
struct TrickCase
{
    const char* Name;
    bool BackControllPoint;
    int NextIndex;
};

class CharacterPlayerTrickTest : public CharacterPlayerTest, public ::testing::WithParamInterface<TrickCase>
{
};

TEST_P(CharacterPlayerTrickTest, TheRunResumesTowardTheRightPoint)
{
    Engine::AssetDatabase::SetMain(&m_Assets);
    auto volume = m_Assets.LoadTemplate("templates/tricks/TrickTrigger.json");
    ASSERT_NE(volume, nullptr);
    Engine::GameObject* const copy =
        Engine::Instantiate(*volume, m_Scene, {0.0f, 50.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(copy, nullptr);
    auto* const trigger = copy->GetComponent<Objects::TrickTrigger>();
    ASSERT_NE(trigger, nullptr);
    trigger->BackControllPoint = GetParam().BackControllPoint;

    AddPoint({0.0f, 0.0f, 4.0f});
    AddPoint({0.0f, 0.0f, 8.0f});
    AddPoint({0.0f, 0.0f, 12.0f});
    Frames(1);
    GameManagerBase::OnLevelStarted();
    Run(0.12f + 0.5f + 0.1f); // on the leg to point 1
    ASSERT_EQ(CharacterPlayer::PathPointIndex(), 1);
    m_Player.StartTrick(*trigger);
    EXPECT_EQ(m_Player.State(), eState::Trick);
    // The trick is drawn at random, and a trick with a speed takes as long as its way is long.
    for (int step = 0; step < 400 && m_Player.State() == eState::Trick; ++step)
        Run(0.05f);
    EXPECT_EQ(m_Player.State(), eState::Run) << "the trick landed and the run went on";
    EXPECT_EQ(CharacterPlayer::PathPointIndex(), GetParam().NextIndex);
    Engine::AssetDatabase::SetMain(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Resume, CharacterPlayerTrickTest,
                         ::testing::Values(TrickCase{"BackToThePoint", true, 1},
                                           TrickCase{"OnToTheNext", false, 2}),
                         [](const auto& i_Info) { return std::string(i_Info.param.Name); });

// Completed mid-leg: the run stops where the player is, firing ends, and the victory turn adds
// 180 degrees to the yaw the player had.
TEST_F(CharacterPlayerTest, ALevelCompletedMidLegStopsAndTurnsHalfRound)
{
    AddPoint({0.0f, 0.0f, 8.0f});
    AddPoint({8.0f, 0.0f, 8.0f});
    Frames(1);
    GameManagerBase::OnLevelStarted();
    Run(0.12f + 1.2f); // on the second leg, facing +x (yaw 90)
    ASSERT_EQ(CharacterPlayer::PathPointIndex(), 1);
    m_Player.StartFire();
    const float yaw = Yaw();
    EXPECT_NEAR(yaw, 90.0f, 1.0f);

    Managers::GameManager::PreLevelCompletedListeners();
    const glm::vec3 stopped = Position();
    EXPECT_EQ(m_Player.State(), eState::Victory);
    EXPECT_FALSE(m_Player.IsFire());
    Run(0.5f);
    EXPECT_EQ(Position(), stopped);
    EXPECT_NEAR(Engine::Math::DeltaAngle(Yaw(), yaw + 180.0f), 0.0f, 0.5f);
    EXPECT_EQ(States.back(), eState::Victory);
}

// A leg shorter than the turn's lead time turns at once instead of by a tween of no length.
TEST_F(CharacterPlayerTest, ALegTooShortForATurnFacesTheNewWayAtOnce)
{
    AddPoint({0.2f, 0.0f, 0.0f}); // 0.025 s away, a quarter turn to the right
    AddPoint({0.2f, 0.0f, 8.0f});
    Frames(1);
    GameManagerBase::OnLevelStarted();
    Run(0.12f + 0.02f);
    EXPECT_NEAR(Yaw(), 90.0f, 0.5f);
}

} // namespace
} // namespace Lumo::Game::Testing
