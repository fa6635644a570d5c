#include "game/input/InputManager.h"

#include "framework/core/GameManagerBase.h"
#include "tests/game/input/InputTestScene.h"

#include <glm/geometric.hpp>

namespace Lumo::Game::UI::Tests
{
namespace
{

using OrvaneSDKSlim::InputManager;
using OrvaneSDKSlim::ScreenData;

struct ScreenCase
{
    glm::vec2 Resolution;
    float DPI;
    float FinalDPI;
    glm::vec2 Inches;
};

// The density the platform reports is used as it is; an unknown one (0) is taken as 320.
TEST(ScreenDataTest, MeasuresTheScreenInInchesAndCentimetres)
{
    const ScreenCase cases[] = {
        {{1080, 1920}, 0.0f, 320.0f, {3.375f, 6.0f}},
        {{1080, 1920}, 480.0f, 480.0f, {2.25f, 4.0f}},
        {{1536, 2048}, 264.0f, 264.0f, {1536.0f / 264.0f, 2048.0f / 264.0f}},
    };
    for (const ScreenCase& c : cases)
    {
        ScreenData data;
        data.Calculate(c.Resolution, c.DPI);
        EXPECT_EQ(data.m_OriginalRes, c.Resolution);
        EXPECT_EQ(data.m_FinalRes, c.Resolution);
        EXPECT_FLOAT_EQ(data.Scaling, 1.0f);
        EXPECT_FLOAT_EQ(data.FinalDPI, c.FinalDPI) << c.DPI;
        EXPECT_NEAR(data.m_ScreenSizeInch.x, c.Inches.x, 1e-4f) << c.DPI;
        EXPECT_NEAR(data.m_ScreenSizeInch.y, c.Inches.y, 1e-4f) << c.DPI;
        EXPECT_NEAR(data.m_ScreenSizeCm.y, c.Inches.y * 2.54f, 1e-4f) << c.DPI;
    }
}

class TestInputManager final : public InputManager
{
};

// The manager in a running engine, its physics steps driven by real frames and the pointer by
// injected events.
class InputManagerTest : public InputTestScene
{
protected:
    InputManagerTest()
    {
        OrvaneSDKSlim::InputManager::OnInputDown = [this](glm::vec2 i_Point) { m_Downs.push_back(i_Point); };
        OrvaneSDKSlim::InputManager::OnDrag = [this](glm::vec2 i_Drag) { m_Drags.push_back(i_Drag); };
        OrvaneSDKSlim::InputManager::OnDragDelta = [this](glm::vec2 i_Delta) { m_Deltas.push_back(i_Delta); };
        OrvaneSDKSlim::InputManager::OnInputUp = [this] { ++m_Ups; };
    }
    ~InputManagerTest() override
    {
        InputManager::OnInputDown = nullptr;
        InputManager::OnDrag = nullptr;
        InputManager::OnDragDelta = nullptr;
        InputManager::OnInputUp = nullptr;
    }

    InputManager& Manager()
    {
        if (m_Manager == nullptr)
            m_Manager = &Scene().CreateGameObject("InputManager").AddComponent<TestInputManager>();
        return *m_Manager;
    }

    static constexpr const char* k_Joystick =
        R"({{"Input": {{"DragSensitivity": [2, 1], "IsUseJoystick": true,
             "Joystick": {{"IsStatic": {}, "IsResetDirection": {}, "Radius": 100}}}}}})";

    InputManager* m_Manager = nullptr;
    std::vector<glm::vec2> m_Downs;
    std::vector<glm::vec2> m_Drags;
    std::vector<glm::vec2> m_Deltas;
    int m_Ups = 0;
};

// Drags are measured every physics step from the touch-down point and from the previous step;
// the getters answer inches times the sensitivity.
TEST_F(InputManagerTest, MeasuresTheDragOfATouchInInches)
{
    UseConfig(R"({"Input": {"DragSensitivity": [2, 1]}})");
    Engine::Screen::SetDpi(0.0f);
    InputManager& manager = Manager();
    Press({100, 100});
    manager.InputDown();
    EXPECT_TRUE(manager.IsInputDown());
    ASSERT_EQ(m_Downs.size(), 1u);
    EXPECT_EQ(m_Downs[0], glm::vec2(100, 100));
    Frame(3); // resting: no drag reported
    EXPECT_TRUE(m_Drags.empty());
    EXPECT_TRUE(m_Deltas.empty());

    MoveTo({420, 260});
    Frame(2); // at least one physics step
    ASSERT_FALSE(m_Drags.empty());
    EXPECT_EQ(m_Drags.back(), glm::vec2(320, 160));
    EXPECT_EQ(m_Deltas.front(), glm::vec2(320, 160));
    // 320 px at 320 dpi is one inch, times the sensitivity of 2 along x.
    EXPECT_FLOAT_EQ(manager.Drag().x, 2.0f);
    EXPECT_FLOAT_EQ(manager.Drag().y, 0.5f);

    manager.InputUp();
    EXPECT_FALSE(manager.IsInputDown());
    EXPECT_EQ(manager.Drag(), glm::vec2(0.0f));
    EXPECT_EQ(manager.DeltaDrag(), glm::vec2(0.0f));
    EXPECT_EQ(m_Ups, 1);
}

// A floating base is dragged along behind the finger, so the handle stays at full deflection; a
// static base clamps the deflection at one radius and stays put.
TEST_F(InputManagerTest, JoystickBaseTrailsTheFingerOrStays)
{
    struct Case
    {
        bool IsStatic;
        glm::vec2 Base;
    };
    for (const Case c : {Case{false, {400, 100}}, Case{true, {100, 100}}})
    {
        UseConfig(fmt::format(fmt::runtime(k_Joystick), c.IsStatic, false));
        InputManager& manager = Manager();
        OrvaneSDKSlim::GameManagerV1::GameManagerBase::OnLevelStarted.Invoke(); // a fresh joystick
        Press({100, 100});
        manager.InputDown();
        EXPECT_EQ(manager.JoystickPosition(), glm::vec2(100, 100));
        MoveTo({400, 100}); // three radii to the right
        Frame(2);
        EXPECT_NEAR(glm::length(manager.JoystickDirection()), 1.0f, 1e-5f) << c.IsStatic;
        EXPECT_NEAR(manager.JoystickDirection().x, 1.0f, 1e-5f) << c.IsStatic;
        EXPECT_NEAR(manager.JoystickHandlePosition().x, 100.0f, 1e-3f) << c.IsStatic;
        EXPECT_NEAR(manager.JoystickPosition().x, c.Base.x - (c.IsStatic ? 0.0f : 100.0f), 1e-3f)
            << c.IsStatic;
        manager.InputUp();
        Release({400, 100});
    }
}

// A new touch keeps the previous direction with a reset base (a tiny deflection) when asked to,
// and otherwise puts the base so that the handle keeps its deflection.
TEST_F(InputManagerTest, JoystickOnANewTouch)
{
    UseConfig(fmt::format(fmt::runtime(k_Joystick), true, true));
    InputManager& manager = Manager();
    Press({100, 100});
    manager.InputDown();
    MoveTo({100, 150});
    Frame(2);
    EXPECT_NEAR(manager.JoystickDirection().y, 0.5f, 1e-5f);
    manager.InputUp();
    Release({100, 150});

    Press({500, 500});
    manager.InputDown();
    EXPECT_NEAR(glm::length(manager.JoystickDirection()), 0.05f / 100.0f, 1e-6f);
    EXPECT_NEAR(manager.JoystickPosition().y, 500.0f - 0.05f, 1e-4f);
    manager.InputUp();
    Release({500, 500});

    OrvaneSDKSlim::GameManagerV1::GameManagerBase::OnLevelStarted.Invoke();
    EXPECT_EQ(manager.JoystickDirection(), glm::vec2(0.0f));
    EXPECT_EQ(manager.JoystickPosition(), glm::vec2(0.0f));
    EXPECT_EQ(manager.JoystickHandlePosition(), glm::vec2(0.0f));
}

TEST_F(InputManagerTest, RecomputesTheMetricsWhenTheScreenChanges)
{
    Engine::Screen::SetDpi(0.0f);
    SetScreen(1080, 1920);
    InputManager& manager = Manager();
    EXPECT_NEAR(manager.ScreenDiagonalSizeInches(), glm::length(glm::vec2(3.375f, 6.0f)), 1e-4f);
    SetScreen(1920, 1080);
    manager.CalculateIfScreenChanges();
    EXPECT_EQ(manager.GetScreenData().m_OriginalRes, glm::vec2(1920, 1080));
}

} // namespace
} // namespace Lumo::Game::UI::Tests
