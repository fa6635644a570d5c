#include "game/scenery/LightRoot.h"

#include "game/GameTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPhase.h"
#include "framework/core/GameConfigBase.h"
#include "framework/core/GameManagerBase.h"
#include "game/data/GameConfig.h"
#include "tests/engine/assets/AssetFolder.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace Lumo::Game::Scenery::Tests
{
namespace
{

using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

// The rig's turn takes the camera's game-pose timing from the configuration: 0.4 s after a
// 0.2 s wait, linear. Frames last 0.02 s.
class LightRootTest : public ::testing::Test
{
protected:
    LightRootTest()
    {
        Game::RegisterGameTypes();
        Engine::InstallTweenPhase(m_Engine);
        m_Folder.Write(
            "config/GameConfig.json",
            R"({"CameraData": {"m_GameTransform": {"Time": 0.4, "Delay": 0.2, "Ease": "Linear"}}})");
        m_Rig.GetTransform().SetLocalEulerAngles({20.0f, 45.0f, 0.0f});
    }
    ~LightRootTest() override
    {
        Engine::Tweens().KillAll();
        OrvaneSDKSlim::GameConfigBase::SetInstanceSource(nullptr);
    }

    // The world forward direction's heading in degrees (0 along +z, 90 along +x).
    float Heading() const
    {
        const glm::vec3 forward = m_Rig.GetTransform().Forward();
        return glm::degrees(std::atan2(forward.x, forward.z));
    }
    void Frames(int i_Count) { m_Engine.RunFrames(i_Count, 0.02f); }

    Engine::Tests::AssetFolder m_Folder;
    Engine::Engine m_Engine;
    LightRoot& m_Rig = m_Engine.GetScene().CreateGameObject("LightRoot").AddComponent<LightRoot>();
};

TEST_F(LightRootTest, StartFacesBackAndTheLevelStartSwingsHalfATurnWithTheCameraTiming)
{
    ASSERT_NE(Data::GameConfig::Instance(), nullptr);
    ASSERT_FLOAT_EQ(Data::GameConfig::Instance()->CameraData.GameTransform().Time, 0.4f);
    Frames(1);
    EXPECT_NEAR(std::abs(Heading()), 180.0f, 1e-3f);

    GameManagerBase::OnLevelStarted.Invoke();
    Frames(9); // 0.18 s: still waiting
    EXPECT_NEAR(std::abs(Heading()), 180.0f, 1e-3f);
    Frames(11); // 0.2 s into the 0.4 s turn: a quarter turn to the left
    EXPECT_NEAR(Heading(), 90.0f, 1.0f);
    Frames(15);
    EXPECT_NEAR(Heading(), 0.0f, 1e-2f);
    EXPECT_FALSE(Engine::Tweens().IsTweening(m_Rig.GetTransform().Handle()));
}

// A reset mid-turn stops the turn and faces back at once; a destroyed rig hears nothing more.
TEST_F(LightRootTest, ResetStopsTheTurnAndFacesBack)
{
    Frames(1);
    GameManagerBase::OnLevelStarted.Invoke();
    Frames(20);
    ASSERT_LT(std::abs(Heading()), 179.0f);

    GameManagerBase::OnGameReset.Invoke();
    EXPECT_NEAR(std::abs(Heading()), 180.0f, 1e-3f);
    EXPECT_EQ(m_Rig.GetTransform().LocalEulerAngles().x, 0.0f);
    Frames(30);
    EXPECT_NEAR(std::abs(Heading()), 180.0f, 1e-3f);

    const std::size_t resetListeners = GameManagerBase::OnGameReset.Count();
    const std::size_t startListeners = GameManagerBase::OnLevelStarted.Count();
    m_Engine.GetScene().DestroyImmediate(m_Rig.GetGameObject());
    EXPECT_EQ(GameManagerBase::OnGameReset.Count(), resetListeners - 1);
    EXPECT_EQ(GameManagerBase::OnLevelStarted.Count(), startListeners - 1);
}

} // namespace
} // namespace Lumo::Game::Scenery::Tests
