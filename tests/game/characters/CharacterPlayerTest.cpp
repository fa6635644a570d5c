#include "game/characters/CharacterPlayer.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/input/InputPhase.h"
#include "engine/input/InputState.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Rotation.h"
#include "engine/prefs/PreferencesStore.h"
#include "framework/core/Application.h"
#include "framework/core/GameManagerBase.h"
#include "framework/core/StorageManager.h"
#include "game/input/ButtonInputBase.h"
#include "game/managers/GameManager.h"
#include "game/objects/Path.h"
#include "game/objects/PathPoint.h"
#include "game/objects/TrickTrigger.h"
#include "tests/RepositoryAssets.h"
#include "tests/TemporaryFolder.h"
#include "tests/game/characters/WeaponTestScene.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <string>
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
    Engine::AssetDatabase m_Assets{Lumo::Testing::RepositoryAssets()};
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

// The player in a session over a fresh store while a level is being played (the framework's game
// manager has started it), with the engine's pointer path, and a record of its fire events.
class CharacterPlayerFireModeTest : public CharacterPlayerTest
{
protected:
    CharacterPlayerFireModeTest()
    {
        Engine::Input().Reset();
        Engine::InstallInputPhase(m_Engine);
        m_Player.FireStartListeners.Add(this,
                                        [this](Characters::CharacterDoubleGun&) { Fire.push_back("start"); });
        m_Player.FireStopListeners.Add(this,
                                       [this](Characters::CharacterDoubleGun&) { Fire.push_back("stop"); });
        Frames(1);
        GameManagerBase::Instance()->LevelStarted();
        Frames(1);
    }
    ~CharacterPlayerFireModeTest() override { Engine::Input().Reset(); }

    static void SetFireToggle(bool i_IsToggle)
    {
        OrvaneSDKSlim::StorageManager::Instance()->SetIsFireToggle(i_IsToggle);
    }

    // A finger goes down at the start point, is held for the seconds while it moves evenly by the
    // drag (pixels), and lifts; the input surfaces' events go to the player as a surface sends them.
    void Touch(float i_Seconds, glm::vec2 i_Drag = glm::vec2(0.0f))
    {
        const glm::vec2 start(500.0f, 900.0f);
        Engine::Input().InjectPointerDown(start);
        Frames(1);
        UI::ButtonInputBase::TapDownListeners(start);
        const int frames = std::max(1, static_cast<int>(std::lround(i_Seconds / k_Frame)));
        for (int frame = 1; frame <= frames; ++frame)
        {
            Engine::Input().InjectPointerMove(start + i_Drag * (static_cast<float>(frame) / frames));
            Frames(1);
        }
        UI::ButtonInputBase::TapUpListeners();
        Engine::Input().InjectPointerUp(start + i_Drag);
        Frames(1);
    }

    Lumo::Testing::TemporaryFolder m_Data;
    Engine::PreferencesStore m_Store = Engine::PreferencesStore::OpenInFolder(m_Data.Path());
    OrvaneSDKSlim::Application::Session m_Session{m_Scene, &m_Store, m_Data.Path()};
    std::vector<std::string> Fire;
};

// A tap starts firing and the fire goes on with no finger down, slow motion and volleys included;
// a long press and a drag aim without changing it; the next tap stops it and time comes back.
TEST_F(CharacterPlayerFireModeTest, WithFireByTogglingATapStartsFiringAndTheNextTapStopsIt)
{
    SetFireToggle(true);
    Touch(0.1f);
    EXPECT_TRUE(m_Player.IsFire());
    Run(0.5f);
    EXPECT_FALSE(m_Shots.empty()) << "volleys with no finger down";
    EXPECT_LT(Engine::Time::TimeScale(), 1.0f) << "slow motion follows the toggled fire";

    Touch(1.0f);
    EXPECT_TRUE(m_Player.IsFire()) << "a long press is no tap";
    Touch(0.1f, {200.0f, 0.0f});
    EXPECT_TRUE(m_Player.IsFire()) << "a quick drag is no tap";
    EXPECT_THAT(Fire, ElementsAre("start"));

    Touch(0.1f);
    EXPECT_FALSE(m_Player.IsFire());
    EXPECT_THAT(Fire, ElementsAre("start", "stop"));
    const std::size_t shots = m_Shots.size();
    Run(2.0f);
    EXPECT_EQ(m_Shots.size(), shots);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

// With the setting off a finger fires exactly while it is down, tap or drag.
TEST_F(CharacterPlayerFireModeTest, WithTheSettingOffAFingerFiresWhileItIsDown)
{
    SetFireToggle(false);
    Touch(0.1f);
    EXPECT_FALSE(m_Player.IsFire());
    Touch(0.5f, {200.0f, 0.0f});
    EXPECT_FALSE(m_Player.IsFire());
    EXPECT_THAT(Fire, ElementsAre("start", "stop", "start", "stop"));
}

// Whatever ends the level stops a toggled fire, as a lifted finger stops a held one.
TEST_F(CharacterPlayerFireModeTest, TheLevelsEndStopsAToggledFire)
{
    // A win comes last: after it no touch fires any more.
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"lost", [] { Managers::GameManager::PreLevelFailedNoContinueListeners(); }},
        {"continue offered", [] { GameManagerBase::OnLevelFailed(); }},
        {"won", [] { Managers::GameManager::PreLevelCompletedListeners(); }},
    };
    SetFireToggle(true);
    for (const auto& [name, end] : ends)
    {
        SCOPED_TRACE(name);
        Touch(0.1f);
        ASSERT_TRUE(m_Player.IsFire());
        end();
        EXPECT_FALSE(m_Player.IsFire());
        EXPECT_EQ(Fire.back(), "stop");
    }
}

// Once the level is won the player turns to face the camera and celebrates: a touch then, held or
// tapped, starts no fire in either mode.
TEST_F(CharacterPlayerFireModeTest, ATouchAfterAWinFiresNothing)
{
    Frames(2);
    Managers::GameManager::PreLevelCompletedListeners();
    ASSERT_EQ(m_Player.State(), eState::Victory);
    for (const bool toggle : {false, true})
    {
        SCOPED_TRACE(toggle ? "toggle" : "hold");
        SetFireToggle(toggle);
        Fire.clear();
        Touch(toggle ? 0.1f : 0.5f);
        EXPECT_FALSE(m_Player.IsFire());
        EXPECT_THAT(Fire, ::testing::Not(::testing::Contains("start")));
    }
}

// The tap whose press started the level (a start screen's tap) does not start firing with it; a
// change of the fire mode stops the fire of the old one.
TEST_F(CharacterPlayerFireModeTest, NeitherTheStartingTapNorAModeChangeLeavesFireOn)
{
    SetFireToggle(true);
    const glm::vec2 point(500.0f, 900.0f);
    GameManagerBase::Instance()->LevelStarted();
    UI::ButtonInputBase::TapDownListeners(point);
    Frames(3);
    UI::ButtonInputBase::TapUpListeners();
    EXPECT_FALSE(m_Player.IsFire());

    Touch(0.1f);
    ASSERT_TRUE(m_Player.IsFire());
    SetFireToggle(false);
    EXPECT_FALSE(m_Player.IsFire());
    EXPECT_THAT(Fire, ElementsAre("start", "stop"));
}

} // namespace
} // namespace Lumo::Game::Testing
