#include "tests/game/ui/InterfaceScene.h"

#include "app/harness/SimSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/GameManagerBase.h"
#include "game/data/GameConfig.h"
#include "game/input/ButtonInputBase.h"
#include "game/managers/GameManager.h"
#include "game/managers/LevelSpawner.h"
#include "game/ui/CanvasFade.h"
#include "tests/RepositoryAssets.h"
#include "tests/TemporaryFolder.h"
#include "tests/game/input/InputTestScene.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <memory>
#include <optional>

namespace Lumo::Game::UI::Tests
{
namespace
{

using OrvaneSDKSlim::GameManagerV1::GameManagerBase;
using ::testing::ElementsAre;

using Lumo::Testing::RepositoryAssets;

struct ScreenCase
{
    const char* Name;
    int Width;
    int Height;
    float Match;
};

class InterfaceLayoutTest : public InterfaceSceneTest, public ::testing::WithParamInterface<ScreenCase>
{
};

// The surfaces and the cover fill the screen, the crosshair sits in its middle at its configured
// size in canvas units, and the canvas matches width or height by the screen's shape.
TEST_P(InterfaceLayoutTest, FitsTheScreen)
{
    const ScreenCase& c = GetParam();
    Boot(c.Width, c.Height);
    Run(2);
    const Engine::CanvasScaler& scaler = *Object("InterfaceCanvas").GetComponent<Engine::CanvasScaler>();
    EXPECT_NEAR(scaler.MatchWidthOrHeight(), c.Match, 1e-3f);

    const glm::vec2 screen(c.Width, c.Height);
    const Engine::UiRect full{glm::vec2(0.0f), screen};
    for (Engine::GameObject* const surface :
         {&Element("DragInput"), &Element("CrosshairInput"), &CoverObject()})
    {
        const Engine::UiRect bounds = surface->GetComponent<Engine::RectTransform>()->ScreenBounds();
        EXPECT_NEAR(bounds.Position.x, 0.0f, 1e-2f) << surface->Name();
        EXPECT_NEAR(bounds.Position.y, 0.0f, 1e-2f) << surface->Name();
        EXPECT_NEAR(bounds.Size.x, full.Size.x, 1e-2f) << surface->Name();
        EXPECT_NEAR(bounds.Size.y, full.Size.y, 1e-2f) << surface->Name();
    }
    const float scale = scaler.ScaleFor(screen);
    const Engine::UiRect crosshair = Bounds("InterfaceCanvas/Crosshair");
    EXPECT_NEAR(crosshair.Center().x, screen.x * 0.5f, 1e-2f);
    EXPECT_NEAR(crosshair.Center().y, screen.y * 0.5f, 1e-2f);
    EXPECT_NEAR(crosshair.Size.x, 100.0f * scale, 1e-2f);
    // The aim area stays inside the screen on every shape.
    const Engine::UiRect area = Bounds("InterfaceCanvas/AimArea");
    EXPECT_GE(area.Position.x, -1e-2f);
    EXPECT_LE(area.Max().x, screen.x + 1e-2f);
    EXPECT_LE(area.Max().y, screen.y + 1e-2f);
    // It follows the screen's shape with the same margins in canvas units (60 at the sides, 260 at
    // the top and bottom), so whatever a wider or taller screen shows can be aimed at.
    EXPECT_NEAR(area.Position.x, 60.0f * scale, 1e-2f);
    EXPECT_NEAR(area.Position.y, 260.0f * scale, 1e-2f);
    EXPECT_NEAR(area.Max().x, screen.x - 60.0f * scale, 1e-2f);
    EXPECT_NEAR(area.Max().y, screen.y - 260.0f * scale, 1e-2f);
}

// A finger dragged far past the screen's corners takes the crosshair exactly to the aim area's
// corners (the finger's motion converted to canvas units, then clamped), and it stays there when
// the finger lifts.
TEST_P(InterfaceLayoutTest, CrosshairStopsAtTheAimAreaCorners)
{
    const ScreenCase& c = GetParam();
    Boot(c.Width, c.Height);
    TapToStart();
    const glm::vec2 screen(c.Width, c.Height);
    const Engine::UiRect area = Bounds("InterfaceCanvas/AimArea");
    Engine::Input().InjectPointerDown(screen * 0.5f);
    Run();
    // A small move first: the crosshair follows the finger's motion in screen pixels.
    Engine::Input().InjectPointerMove(screen * 0.5f + glm::vec2(30.0f, -20.0f));
    Run();
    const glm::vec2 nudged = Bounds("InterfaceCanvas/Crosshair").Center();
    EXPECT_NEAR(nudged.x, screen.x * 0.5f + 30.0f, 1e-2f);
    EXPECT_NEAR(nudged.y, screen.y * 0.5f - 20.0f, 1e-2f);
    Engine::Input().InjectPointerMove(screen * 3.0f);
    Run();
    const glm::vec2 topRight = Bounds("InterfaceCanvas/Crosshair").Center();
    EXPECT_NEAR(topRight.x, area.Max().x, 1e-2f);
    EXPECT_NEAR(topRight.y, area.Max().y, 1e-2f);
    Engine::Input().InjectPointerMove(-screen * 3.0f);
    Run();
    Engine::Input().InjectPointerUp(-screen * 3.0f);
    Run(2);
    const glm::vec2 bottomLeft = Bounds("InterfaceCanvas/Crosshair").Center();
    EXPECT_NEAR(bottomLeft.x, area.Position.x, 1e-2f);
    EXPECT_NEAR(bottomLeft.y, area.Position.y, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Screens, InterfaceLayoutTest,
                         ::testing::Values(ScreenCase{"Phone540x960", 540, 960, 0.5f},
                                           ScreenCase{"Tall1080x2340", 1080, 2340, 0.0f},
                                           ScreenCase{"Tablet1536x2048", 1536, 2048, 1.0f}),
                         [](const ::testing::TestParamInfo<ScreenCase>& i_Info)
                         { return std::string(i_Info.param.Name); });

// Turning the device swaps width and height: the match is computed again on the next frame.
TEST_F(InterfaceSceneTest, RotationRecomputesTheMatch)
{
    Boot(1080, 2340);
    Run(2);
    const Engine::CanvasScaler& scaler = *Object("InterfaceCanvas").GetComponent<Engine::CanvasScaler>();
    EXPECT_NEAR(scaler.MatchWidthOrHeight(), 0.0f, 1e-3f);
    Engine::Screen::SetSize(2340, 1080);
    Run();
    EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight(), 1.0f);
}

// At start the cover is fully opaque for three frames, then jumps to the closed opacity, opens
// over the fade time and switches itself off.
TEST_F(InterfaceSceneTest, CoverOpensThreeFramesAfterTheStart)
{
    Boot(540, 960, 0.25f, 0.8f);
    Run(3);
    EXPECT_TRUE(CoverObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Cover().a, 1.0f);
    Run();
    EXPECT_LE(Cover().a, 0.8f);
    EXPECT_GT(Cover().a, 0.5f);
    Run(8);
    EXPECT_TRUE(CoverObject().ActiveSelf());
    EXPECT_LT(Cover().a, 0.6f);
    Run(8);
    EXPECT_FALSE(CoverObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Cover().a, 0.0f);
}

// A restart closes the cover before anything is reset, rebuilds the level one frame after it is
// closed, and opens the cover again once the new level is there.
TEST_F(InterfaceSceneTest, RestartFadesAroundTheReset)
{
    Boot(540, 960, 0.25f, 1.0f);
    RunUntilOpen();
    const Managers::LevelObject* const before = Managers::LevelSpawner::Instance()->LevelObject();
    ASSERT_NE(before, nullptr);
    const Engine::ObjectHandle oldLevel = before->Handle();
    Managers::GameManager::Instance()->ResetGame();
    EXPECT_TRUE(CoverObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Cover().a, 0.0f);
    Run(8);
    EXPECT_GT(Cover().a, 0.0f);
    EXPECT_LT(Cover().a, 1.0f);
    EXPECT_TRUE(m_Story.empty()); // nothing reset while the cover closes
    Run(10);
    ASSERT_THAT(m_Story, ElementsAre("reset 1"));
    EXPECT_FALSE(Engine::Object::IsAlive(oldLevel));
    EXPECT_NE(Managers::LevelSpawner::Instance()->LevelObject(), nullptr);
    // Closed until the reopen, a few frames after the reset.
    EXPECT_TRUE(CoverObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Cover().a, 1.0f);
    RunUntilOpen();
    EXPECT_FLOAT_EQ(Cover().a, 0.0f);
}

// Requests to close always close to the configured opacity, even above or below one half of it,
// and always start from clear.
TEST_F(InterfaceSceneTest, CloseGoesToTheConfiguredOpacity)
{
    struct Case
    {
        float Alpha;
        float Request;
    };
    for (const Case c : {Case{0.6f, 0.8f}, Case{0.6f, 1.0f}, Case{0.4f, 1.0f}})
    {
        Boot(540, 960, 0.1f, c.Alpha);
        RunUntilOpen();
        int calls = 0;
        Fade().Fade(c.Request, [&calls] { ++calls; });
        EXPECT_FLOAT_EQ(Cover().a, 0.0f) << c.Alpha << " " << c.Request;
        Run(12);
        EXPECT_FLOAT_EQ(Cover().a, c.Alpha) << c.Alpha << " " << c.Request;
        EXPECT_TRUE(CoverObject().ActiveSelf()) << c.Alpha << " " << c.Request;
        EXPECT_EQ(calls, 1) << c.Alpha << " " << c.Request;
        m_Session.reset();
        GameManagerBase::OnGameReset.RemoveAll(this);
    }
}

// An open request below one half starts from the closed cover and opens fully, whatever value
// was asked for.
TEST_F(InterfaceSceneTest, OpenGoesToClearAndHides)
{
    Boot(540, 960, 0.1f, 1.0f);
    RunUntilOpen();
    Fade().Fade(1.0f, {});
    Run(12);
    int calls = 0;
    Fade().Fade(0.2f, [&calls] { ++calls; });
    EXPECT_FLOAT_EQ(Cover().a, 1.0f);
    RunUntilOpen();
    EXPECT_FLOAT_EQ(Cover().a, 0.0f);
    EXPECT_EQ(calls, 1);
}

// Without a level template to uncover the cover stays closed, and opens once there is one.
TEST_F(InterfaceSceneTest, OpenWaitsForALevelTemplate)
{
    Boot(540, 960, 0.1f, 1.0f);
    RunUntilOpen();
    Data::WorldsData& worlds = Data::GameConfig::Instance()->WorldsData;
    const Data::WorldsData kept = worlds;
    worlds = Data::WorldsData{};
    Fade().Fade(0.0f, {});
    Run(30);
    EXPECT_TRUE(CoverObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Cover().a, 1.0f);
    worlds = kept;
    RunUntilOpen();
}

// A new fade cancels the running one: only the newest callback runs, once.
TEST_F(InterfaceSceneTest, NewFadeCancelsTheRunningOne)
{
    Boot(540, 960, 0.25f, 1.0f);
    RunUntilOpen();
    int first = 0;
    int second = 0;
    Fade().Fade(1.0f, [&first] { ++first; });
    Run(5);
    Fade().Fade(1.0f, [&second] { ++second; });
    Run(30);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// A reset while the cover is switched off reopens it at once, from the closed opacity.
TEST_F(InterfaceSceneTest, ResetWithTheCoverOffReopensAtOnce)
{
    Boot(540, 960, 0.25f, 0.7f);
    RunUntilOpen();
    GameManagerBase::OnGameReset.Invoke();
    EXPECT_TRUE(CoverObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Cover().a, 0.7f);
    RunUntilOpen();
}

// Once the welcome screen's tap has started the level, the surfaces of the real scene report a touch through
// the platform's pointer path, and switching the input type mid-touch hands the finger to the crosshair
// surface. The game ships with the crosshair; the test starts on the drag surface to see the hand-over.
TEST_F(InterfaceSceneTest, SurfacesReportTouchesAndSwitchMidTouch)
{
    Boot(1080, 1920);
    TapToStart();
    Data::GameConfig::Instance()->InputData.SetInputType(Data::eInputType::Drag);
    SurfaceEventRecorder events;
    EXPECT_TRUE(Element("DragInput").ActiveSelf());
    EXPECT_FALSE(Element("CrosshairInput").ActiveSelf());
    Engine::Input().InjectPointerDown({540, 960});
    Run();
    Engine::Input().InjectPointerMove({648, 1068});
    Run();
    Data::GameConfig::Instance()->InputData.SetInputType(Data::eInputType::Crosshair);
    EXPECT_FALSE(Element("DragInput").ActiveSelf());
    EXPECT_TRUE(Element("CrosshairInput").ActiveSelf());
    Run();
    Engine::Input().InjectPointerMove({700, 1068});
    Run();
    Engine::Input().InjectPointerUp({700, 1068});
    Run(2);
    EXPECT_THAT(events.Lines, ElementsAre("down 540 960", "drag -0.100 -0.100", "down 648 1068", "up"));
    // The crosshair moved with the finger while the crosshair surface held it.
    EXPECT_NEAR(
        Object("InterfaceCanvas/Crosshair").GetComponent<Engine::RectTransform>()->AnchoredPosition().x,
        52.0f, 1e-2f);
}

} // namespace
} // namespace Lumo::Game::UI::Tests
