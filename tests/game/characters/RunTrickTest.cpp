#include "engine/assets/AssetDatabase.h"
#include "engine/tween/TweenPhase.h"
#include "game/GameTypes.h"
#include "game/characters/RunTrickSettings.h"
#include "game/characters/animators/GameConstants.h"
#include "tests/RepositoryAssets.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <filesystem>
#include <glm/geometric.hpp>

namespace Lumo::Game::Testing
{
namespace
{

using Characters::RunTrickSettings;
using Parameters = OrvaneSDKSlim::GameConstants::eAnimatorShooterParameters;
using OrvaneSDKSlim::GameConstants;

TEST(RunTrickSettingsTest, TheDurationComesFromTheTimeOrTheSpeed)
{
    struct Case
    {
        float Time;
        float Velocity;
        float VelocityDefault;
        float Expected;
    };
    // The landing point is 6 units away.
    const Case cases[] = {
        {1.5f, 4.0f, 3.0f, 1.5f}, // a fixed time wins over any speed
        {0.0f, 4.0f, 3.0f, 1.5f}, // the trick's own speed
        {-1.0f, 2.0f, 3.0f, 3.0f},
        {0.0f, -1.0f, 3.0f, 2.0f}, // the caller's speed (the player passes 3)
        {0.0f, 0.0f, 3.0f, 2.0f},
        {0.0f, -1.0f, 0.0f, 0.0f}, // no speed at all: lands at once rather than never
    };
    for (const Case& c : cases)
    {
        RunTrickSettings trick;
        trick.Time = c.Time;
        trick.Velocity = c.Velocity;
        EXPECT_FLOAT_EQ(trick.Duration({1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 6.0f}, c.VelocityDefault), c.Expected)
            << c.Time << " " << c.Velocity << " " << c.VelocityDefault;
    }
}

// A runner at the origin with the player's animator controller; tricks land 4 units ahead.
class RunTrickTest : public CharacterTestScene
{
protected:
    RunTrickTest()
    {
        Game::RegisterGameTypes();
        Engine::InstallTweenPhase(m_Engine);
        m_Assets.SetLogsProblems(false);
        m_Animator.SetController(
            m_Assets.Load<Engine::CompiledController>("anim/controllers/shooter.controller"));
        EXPECT_NE(m_Animator.Controller(), nullptr);
        m_Trick.Index = 2;
        m_Trick.Time = 0.4f;
        m_Trick.JumpPower = 1.5f;
    }

    void Start(RunTrickSettings& io_Trick, Engine::Transform& io_Node)
    {
        io_Trick.CreateTrick(
            k_End, &m_Animator, io_Node, [this, &io_Node] { Landings.push_back(&io_Node); }, 3.0f);
    }
    bool IsTrick() const { return m_Animator.GetBool(GameConstants::Name(Parameters::IsTrick)); }

    static constexpr glm::vec3 k_End{0.0f, 0.0f, 4.0f};

    Engine::AssetDatabase m_Assets{Lumo::Testing::RepositoryAssets()};
    Engine::GameObject& m_Runner = Spawn("Runner");
    Engine::Animator& m_Animator = m_Runner.AddComponent<Engine::Animator>();
    RunTrickSettings m_Trick;
    std::vector<Engine::Transform*> Landings;
};

TEST_F(RunTrickTest, AJumpArcsToTheLandingPointAndEndsTheTrick)
{
    Start(m_Trick, m_Runner.GetTransform());
    EXPECT_EQ(m_Animator.GetInteger(GameConstants::Name(Parameters::TrickIndex)), 2);
    EXPECT_TRUE(m_Animator.GetBool(GameConstants::Name(Parameters::Trick))) << "the trigger waits";
    EXPECT_TRUE(IsTrick());

    Frames(10); // half of the 0.4 s
    EXPECT_GT(m_Runner.GetTransform().Position().y, 1.0f) << "in the air";
    EXPECT_TRUE(Landings.empty());
    Frames(11);
    EXPECT_NEAR(glm::distance(m_Runner.GetTransform().Position(), k_End), 0.0f, 1e-4f);
    EXPECT_FALSE(IsTrick());
    EXPECT_EQ(Landings.size(), 1u);
}

TEST_F(RunTrickTest, ARunMovesStraightAndIgnoresTheJumpHeight)
{
    m_Trick.TypeMove = RunTrickSettings::eTypeMove::Run;
    Start(m_Trick, m_Runner.GetTransform());
    Frames(10);
    EXPECT_FLOAT_EQ(m_Runner.GetTransform().Position().y, 0.0f);
    EXPECT_GT(m_Runner.GetTransform().Position().z, 0.5f);
    Frames(11);
    EXPECT_NEAR(glm::distance(m_Runner.GetTransform().Position(), k_End), 0.0f, 1e-4f);
    EXPECT_EQ(Landings.size(), 1u);
}

// A stopped trick never lands: the flag stays and the completion never runs.
TEST_F(RunTrickTest, AStoppedTrickDoesNotComplete)
{
    for (const RunTrickSettings::eTypeMove move :
         {RunTrickSettings::eTypeMove::Jump, RunTrickSettings::eTypeMove::Run})
    {
        m_Runner.GetTransform().SetPosition(glm::vec3(0.0f));
        m_Trick.TypeMove = move;
        Start(m_Trick, m_Runner.GetTransform());
        Frames(5);
        m_Trick.StopTrick();
        const glm::vec3 stoppedAt = m_Runner.GetTransform().Position();
        Frames(30);
        EXPECT_EQ(m_Runner.GetTransform().Position(), stoppedAt);
        EXPECT_TRUE(IsTrick());
        EXPECT_TRUE(Landings.empty());
    }
}

// The running tweens live on the shared asset: a second start replaces them, so a stop reaches only
// the latest trick and the earlier one lands.
TEST_F(RunTrickTest, StopTrickStopsOnlyTheLatestStart)
{
    Engine::GameObject& other = Spawn("Other", {2.0f, 0.0f, 0.0f});
    Start(m_Trick, m_Runner.GetTransform());
    Start(m_Trick, other.GetTransform());
    m_Trick.StopTrick();
    Frames(25);
    ASSERT_EQ(Landings.size(), 1u);
    EXPECT_EQ(Landings[0], &m_Runner.GetTransform());
    EXPECT_EQ(other.GetTransform().Position(), glm::vec3(2.0f, 0.0f, 0.0f));
}

} // namespace
} // namespace Lumo::Game::Testing
