/*
 * Boots a session with a one-action press script, builds a small board of its own in the running
 * scene, and runs enough frames for the press to land. The script names its target before the
 * board exists, so the name is looked up when the press is due and not at boot. One test counts
 * clicks through a listener on the button, the other reads them from the trace.
 */
#include "app/harness/SimSession.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObject.h"
#include "framework/ui/buttons/ExtendedButton.h"
#include "tests/RepositoryAssets.h"
#include "tests/TemporaryFolder.h"

#include <functional>
#include <gmock/gmock.h>
#include <memory>
#include <string>

namespace Lumo::App::Sim::Tests
{
namespace
{

using ::testing::HasSubstr;

// A canvas over the game (and its cover) with one button in its middle; each case changes it
// before the press.
struct Board
{
    Engine::RectTransform* Canvas = nullptr;
    Engine::Button* Button = nullptr;
    int Clicks = 0;
};

// One change to the board with its outcome: the clicks counted, and either a script that goes on
// or the sentence that stops it.
struct PressCase
{
    const char* Name;
    const char* Target;
    std::function<void(Board&, Engine::Scene&)> Change;
    int Clicks;
    const char* Problem; // empty: the script goes on
};

// Adds a rectangle to the middle of its parent, with an Image on it. The Image is the only
// component the covering panel has, so it is what takes the tap there.
Engine::RectTransform& Centred(Engine::Scene& io_Scene, Engine::RectTransform& io_Parent, std::string i_Name,
                               const glm::vec2 i_Size)
{
    Engine::RectTransform& rect =
        Engine::CreateUiObject(io_Scene, std::move(i_Name), &io_Parent.GetTransform());
    rect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rect.SetPivot(glm::vec2(0.5f));
    rect.SetSizeDelta(i_Size);
    rect.GetGameObject().AddComponent<Engine::Image>();
    return rect;
}

// A press goes through the pointer input like a finger's tap: it reaches only a button a person
// could tap, one frame later, and a script naming anything else stops with one sentence.
TEST(ScriptPressTest, PressesTapTheButtonLikeAFinger)
{
    // A covered button is no script error: the tap goes to whatever lies on top, so the run goes
    // on with 0 clicks. A target that is missing, inactive, not interactable or without a button
    // stops the run instead.
    const std::vector<PressCase> cases = {
        {"by name", "Go", [](Board&, Engine::Scene&) {}, 1, ""},
        {"by path", "Press Board/Go", [](Board&, Engine::Scene&) {}, 1, ""},
        {"covered by a panel", "Go",
         [](Board& io_Board, Engine::Scene& io_Scene) {
             // The panel shares the button's centre and its 400 by 400 hides the whole 300 by 120;
             // added later under the same canvas, it lies above the button.
             Centred(io_Scene, *io_Board.Canvas, "Panel", {400, 400});
         },
         0, ""},
        {"not interactable", "Go",
         [](Board& io_Board, Engine::Scene&) { io_Board.Button->SetInteractable(false); }, 0,
         "names 'Go', whose button is not interactable."},
        {"switched off", "Go",
         [](Board& io_Board, Engine::Scene&) { io_Board.Button->GetGameObject().SetActive(false); }, 0,
         "names 'Go', whose button is not active."},
        {"no button", "Press Board", [](Board&, Engine::Scene&) {}, 0,
         "names 'Press Board', which has no button."},
        {"no such object", "Gone", [](Board&, Engine::Scene&) {}, 0,
         "names 'Gone', and there is no object of that name."},
    };
    for (const PressCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        std::string problem;
        const Lumo::Testing::TemporaryFolder data("lumo-press-data");
        SimSetup setup;
        setup.AssetsFolder = Lumo::Testing::RepositoryAssets();
        setup.DataFolder = data.Path();
        SimAction press;
        // At sixty frames a second 0.1 seconds is about frame 6, so the twelve frames run below
        // leave room for the press and for the click one frame after it.
        press.Time = 0.1f;
        press.Action = SimActionKind::Press;
        press.Target = c.Target;
        setup.Script.Actions = {press};
        std::unique_ptr<SimSession> session = SimSession::Boot(std::move(setup), problem);
        ASSERT_NE(session, nullptr) << problem;
        Engine::Scene& scene = session->GetScene();

        Board board;
        board.Canvas = &Engine::CreateUiObject(scene, "Press Board");
        // The high sorting order puts the board above the game's own canvases, which could
        // otherwise take the tap.
        board.Canvas->GetGameObject().AddComponent<Engine::Canvas>().SetSortingOrder(200);
        board.Canvas->GetGameObject().AddComponent<Engine::CanvasScaler>().SetReferenceResolution(
            {1080, 1920});
        Engine::RectTransform& go = Centred(scene, *board.Canvas, "Go", {300, 120});
        board.Button = &go.GetGameObject().AddComponent<Engine::Button>();
        board.Button->OnClick().Listeners().Add(&board, [&board] { ++board.Clicks; });
        // The change needs the finished canvas and button, and has to come before the first frame
        // so that the press meets the changed board.
        c.Change(board, scene);

        const bool played = session->RunFrames(12, problem);
        // The run must go on exactly when the case names no problem; stopping without a reason and
        // passing over a bad target both fail here.
        ASSERT_EQ(played, std::string(c.Problem).empty()) << problem;
        if (!played)
        {
            EXPECT_THAT(problem, HasSubstr(c.Problem));
        }
        // Checked for stopped scripts too: a refused press must not have clicked the button on the
        // way.
        EXPECT_EQ(board.Clicks, c.Clicks);
    }
}

// A click of one of the game's buttons shows in the trace, once per press.
TEST(ScriptPressTest, AClickOfAGameButtonIsTraced)
{
    std::string problem;
    const Lumo::Testing::TemporaryFolder data("lumo-press-data");
    SimSetup setup;
    setup.AssetsFolder = Lumo::Testing::RepositoryAssets();
    setup.DataFolder = data.Path();
    SimAction press;
    press.Time = 0.1f;
    press.Action = SimActionKind::Press;
    press.Target = "Go";
    setup.Script.Actions = {press};
    std::vector<std::string> clicks;
    setup.Trace = [&clicks](const SimTraceLine& i_Line)
    {
        // Other kinds of line, such as the script's own action, are left out, so the count below
        // is of clicks alone.
        if (i_Line.Kind == SimTraceKind::Click)
            clicks.push_back(FormatTraceJson(i_Line));
    };
    std::unique_ptr<SimSession> session = SimSession::Boot(std::move(setup), problem);
    ASSERT_NE(session, nullptr) << problem;
    Engine::Scene& scene = session->GetScene();
    Engine::RectTransform& canvas = Engine::CreateUiObject(scene, "Press Board");
    canvas.GetGameObject().AddComponent<Engine::Canvas>().SetSortingOrder(200);
    canvas.GetGameObject().AddComponent<Engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
    // The test adds no listener to this button; the trace line comes from the session's own
    // watching of ExtendedButton clicks.
    Centred(scene, canvas, "Go", {300, 120}).GetGameObject().AddComponent<OrvaneSDKSlim::ExtendedButton>();

    ASSERT_TRUE(session->RunFrames(12, problem)) << problem;
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_THAT(clicks.front(), HasSubstr(R"("kind":"click","name":"Go")"));
}

} // namespace
} // namespace Lumo::App::Sim::Tests
