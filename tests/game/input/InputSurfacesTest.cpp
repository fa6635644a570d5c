#include "engine/prefs/PreferencesStore.h"
#include "framework/core/Application.h"
#include "framework/core/StorageManager.h"
#include "game/data/GameConfig.h"
#include "game/input/ButtonInputCrosshair.h"
#include "game/input/ButtonInputSimple.h"
#include "game/input/InputsController.h"
#include "game/ui/Crosshair.h"
#include "tests/TemporaryFolder.h"
#include "tests/game/input/InputTestScene.h"

#include <gmock/gmock.h>

namespace Lumo::Game::UI::Tests
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TestController final : public InputsController
{
public:
    void SetInputs(std::vector<Engine::Ref<ButtonInputBase>> i_Inputs) { m_Inputs = std::move(i_Inputs); }
};

class TestCrosshair final : public Crosshair
{
public:
    void SetIcon(Engine::Image& i_Icon) { m_Icon = &i_Icon; }
};

class TestCrosshairInput final : public ButtonInputCrosshair
{
public:
    void SetUp(Crosshair& i_Crosshair, Engine::RectTransform& i_AimArea)
    {
        m_CrosshairIcon = &i_Crosshair;
        m_AimArea = &i_AimArea;
    }
};

class InputSurfacesTest : public InputTestScene
{
protected:
    InputSurfacesTest() : m_Canvas(MakeCanvas()) {}

    ButtonInputDrag& MakeDrag() { return MakeSurface<ButtonInputDrag>(m_Canvas, "DragInput"); }

    // The crosshair surface with its crosshair (icon inside) and a 400 x 300 aim area, both centred.
    TestCrosshairInput& MakeCrosshairInput()
    {
        Engine::RectTransform& area =
            MakeRect(m_Canvas, "AimArea", glm::vec2(0.5f), glm::vec2(0.5f), {400, 300});
        Engine::RectTransform& self =
            MakeRect(m_Canvas, "Crosshair", glm::vec2(0.5f), glm::vec2(0.5f), {100, 100});
        m_Crosshair = &self.GetGameObject().AddComponent<TestCrosshair>();
        m_Crosshair->Self = &self;
        Engine::RectTransform& icon = MakeRect(self, "Icon", glm::vec2(0.5f), glm::vec2(0.5f), {100, 100});
        m_Icon = &icon.GetGameObject().AddComponent<Engine::Image>();
        m_Crosshair->SetIcon(*m_Icon);
        TestCrosshairInput& input = MakeSurface<TestCrosshairInput>(m_Canvas, "CrosshairInput");
        input.SetUp(*m_Crosshair, area);
        // Enabled again now that it knows its crosshair, as a surface loaded from data would be.
        input.GetGameObject().SetActive(false);
        input.GetGameObject().SetActive(true);
        return input;
    }

    glm::vec2 CrosshairPosition() const { return m_Crosshair->Self->AnchoredPosition(); }
    bool IconShown() const { return m_Icon->GetGameObject().ActiveSelf(); }

    Engine::RectTransform& m_Canvas;
    TestCrosshair* m_Crosshair = nullptr;
    Engine::Image* m_Icon = nullptr;
};

// Press, a resting finger, a move and the release reach the listeners in order through the
// engine's pointer path.
TEST_F(InputSurfacesTest, DragSurfaceReportsPressMotionAndRelease)
{
    MakeDrag();
    Frame();
    Press({540, 960});
    MoveTo({540.004f, 960.004f}); // resting: no drag
    MoveTo({648, 1068});
    Frame(); // no motion this frame
    Release({648, 1068});
    EXPECT_THAT(m_Events.Lines, ElementsAre("down 540 960", "drag -0.100 -0.100", "up"));
}

struct DragCase
{
    const char* Name;
    int ScreenWidth;
    int ScreenHeight;
    bool InvertedX;
    bool InvertedY;
    glm::vec2 Motion;
    glm::vec2 Expected;
};

class DragVectorTest : public InputSurfacesTest, public ::testing::WithParamInterface<DragCase>
{
};

// Both axes are divided by the screen's width; each inversion flips its own axis.
TEST_P(DragVectorTest, IsTheMotionInScreenWidths)
{
    const DragCase& c = GetParam();
    SetScreen(c.ScreenWidth, c.ScreenHeight);
    UseConfig(fmt::format(R"({{"InputData": {{"DragData": {{"InvertedX": {}, "InvertedY": {}}}}}}})",
                          c.InvertedX, c.InvertedY));
    MakeDrag();
    Frame();
    const glm::vec2 start(c.ScreenWidth * 0.5f, c.ScreenHeight * 0.5f);
    Press(start);
    MoveTo(start + c.Motion);
    ASSERT_EQ(m_Events.Drags.size(), 1u);
    EXPECT_NEAR(m_Events.Drags[0].x, c.Expected.x, 1e-5f);
    EXPECT_NEAR(m_Events.Drags[0].y, c.Expected.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DragVectorTest,
    ::testing::Values(DragCase{"RightUp", 1080, 1920, false, false, {108, 108}, {-0.1f, -0.1f}},
                      DragCase{"RightUpInverted", 1080, 1920, true, true, {108, 108}, {0.1f, 0.1f}},
                      DragCase{"OnlyXInverted", 1080, 1920, true, false, {108, -54}, {0.1f, 0.05f}},
                      DragCase{"TallScreenUsesWidth", 1080, 2340, false, false, {0, 216}, {0.0f, -0.2f}},
                      DragCase{"NarrowScreen", 540, 960, false, false, {-54, 0}, {0.1f, 0.0f}}),
    [](const ::testing::TestParamInfo<DragCase>& i_Info) { return std::string(i_Info.param.Name); });

// The controller activates exactly the surfaces of the configured type; changing the type while a
// finger is down hands the finger to the new surface, which reports its release.
TEST_F(InputSurfacesTest, ChangingTheTypeMidTouchHandsTheFingerOver)
{
    UseConfig(R"({"InputData": {"m_InputType": "Drag"}})");
    ButtonInputDrag& drag = MakeDrag();
    TestCrosshairInput& crosshair = MakeCrosshairInput();
    ButtonInputSimple& simple = MakeSurface<ButtonInputSimple>(m_Canvas, "SimpleInput");
    TestController& controller = m_Canvas.GetGameObject().AddComponent<TestController>();
    controller.SetInputs({&drag, &crosshair, &simple});
    controller.UpdateInput();
    Frame();
    EXPECT_TRUE(drag.GetGameObject().ActiveSelf());
    EXPECT_FALSE(crosshair.GetGameObject().ActiveSelf());
    EXPECT_FALSE(simple.GetGameObject().ActiveSelf());

    Press({100, 200});
    Data::GameConfig::Instance()->InputData.SetInputType(Data::eInputType::Crosshair);
    // No application session runs here, so the switch is asked for directly.
    controller.UpdateInput();
    EXPECT_FALSE(drag.GetGameObject().ActiveSelf());
    EXPECT_TRUE(crosshair.GetGameObject().ActiveSelf());
    EXPECT_TRUE(simple.GetGameObject().ActiveSelf());
    EXPECT_TRUE(crosshair.IsDown());
    Frame(2);
    Release({100, 200});
    EXPECT_FALSE(crosshair.IsDown());
    // The crosshair and the simple surface each took the finger over.
    EXPECT_THAT(m_Events.Lines, ElementsAre("down 100 200", "down 100 200", "down 100 200", "up", "up"));
}

// A release while no surface is enabled is never reported, and enabling one with no finger down
// reports nothing.
TEST_F(InputSurfacesTest, ReleaseWithoutAnEnabledSurfaceIsNotReported)
{
    ButtonInputDrag& drag = MakeDrag();
    Frame();
    Press({300, 300});
    drag.GetGameObject().SetActive(false);
    Release({300, 300});
    drag.GetGameObject().SetActive(true);
    Frame(2);
    EXPECT_THAT(m_Events.Lines, ElementsAre("down 300 300"));
    EXPECT_FALSE(drag.IsDown());
}

// The crosshair follows the finger's motion (not its position), scaled to canvas units, and never
// leaves the aim area; it stays where it was when the finger lifts.
TEST_F(InputSurfacesTest, CrosshairFollowsTheMotionInsideTheAimArea)
{
    SetScreen(540, 960); // half the reference: one screen pixel is two canvas units
    MakeCrosshairInput();
    Frame();
    EXPECT_FALSE(IconShown());
    Press({400, 100}); // far from the crosshair: only the motion counts
    EXPECT_TRUE(IconShown());
    EXPECT_EQ(CrosshairPosition(), glm::vec2(0.0f));
    MoveTo({430, 120});
    EXPECT_NEAR(CrosshairPosition().x, 60.0f, 1e-3f);
    EXPECT_NEAR(CrosshairPosition().y, 40.0f, 1e-3f);
    MoveTo({530, 900}); // far beyond the 400 x 300 area
    EXPECT_NEAR(CrosshairPosition().x, 200.0f, 1e-3f);
    EXPECT_NEAR(CrosshairPosition().y, 150.0f, 1e-3f);
    MoveTo({0, 0});
    EXPECT_NEAR(CrosshairPosition().x, -200.0f, 1e-3f);
    EXPECT_NEAR(CrosshairPosition().y, -150.0f, 1e-3f);
    Release({0, 0});
    Frame(10); // the hide fade ends
    EXPECT_FALSE(IconShown());
    EXPECT_NEAR(CrosshairPosition().x, -200.0f, 1e-3f);
    EXPECT_THAT(m_Events.Lines, ElementsAre("down 400 100", "up"));
}

struct CrosshairVisibilityCase
{
    const char* Name;
    bool AlwaysVisiable;
    bool ResetPositionAfterShow;
    bool FireToggle; // fire by toggling chosen: the player fires at the crosshair between touches
    bool ShownAfterLift;
    bool RecentredOnTouch;
};

class CrosshairVisibilityTest : public InputSurfacesTest,
                                public ::testing::WithParamInterface<CrosshairVisibilityCase>
{
};

TEST_P(CrosshairVisibilityTest, LiftAndRetouch)
{
    const CrosshairVisibilityCase& c = GetParam();
    UseConfig(fmt::format(
        R"({{"InputData": {{"CrosshairData": {{"AlwaysVisiable": {}, "ResetPositionAfterShow": {}}}}}}})",
        c.AlwaysVisiable, c.ResetPositionAfterShow));
    const Lumo::Testing::TemporaryFolder data;
    Engine::PreferencesStore store = Engine::PreferencesStore::OpenInFolder(data.Path());
    const OrvaneSDKSlim::Application::Session session(Scene(), &store, data.Path());
    OrvaneSDKSlim::StorageManager::Instance()->SetIsFireToggle(c.FireToggle);
    MakeCrosshairInput();
    Frame();
    EXPECT_EQ(IconShown(), c.AlwaysVisiable || c.FireToggle);
    Press({500, 900});
    MoveTo({550, 900});
    Release({550, 900});
    Frame(10);
    EXPECT_EQ(IconShown(), c.ShownAfterLift);
    Press({500, 900});
    EXPECT_TRUE(IconShown());
    EXPECT_NEAR(CrosshairPosition().x, c.RecentredOnTouch ? 0.0f : 50.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CrosshairVisibilityTest,
    ::testing::Values(CrosshairVisibilityCase{"HiddenKeepsPlace", false, false, false, false, false},
                      CrosshairVisibilityCase{"HiddenRecentres", false, true, false, false, true},
                      CrosshairVisibilityCase{"AlwaysVisible", true, false, false, true, false},
                      CrosshairVisibilityCase{"AlwaysVisibleNeverRecentres", true, true, false, true, false},
                      CrosshairVisibilityCase{"FireToggleKeepsItShownInPlace", false, true, true, true,
                                              false}),
    [](const ::testing::TestParamInfo<CrosshairVisibilityCase>& i_Info)
    { return std::string(i_Info.param.Name); });

// Choosing fire by toggling while the crosshair rests shows it at once; choosing holding hides it.
TEST_F(InputSurfacesTest, TheCrosshairFollowsAChangeOfFireMode)
{
    const Lumo::Testing::TemporaryFolder data;
    Engine::PreferencesStore store = Engine::PreferencesStore::OpenInFolder(data.Path());
    const OrvaneSDKSlim::Application::Session session(Scene(), &store, data.Path());
    MakeCrosshairInput();
    Frame();
    EXPECT_FALSE(IconShown());
    OrvaneSDKSlim::StorageManager::Instance()->SetIsFireToggle(true);
    Frame(10);
    EXPECT_TRUE(IconShown());
    OrvaneSDKSlim::StorageManager::Instance()->SetIsFireToggle(false);
    Frame(10);
    EXPECT_FALSE(IconShown());
}

} // namespace
} // namespace Lumo::Game::UI::Tests
