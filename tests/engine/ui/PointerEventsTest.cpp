/*
 * Checks how injected pointer input reaches UI components: which element is hit, which object at
 * or above the hit receives the event, and in what order. Recorder components put on images append
 * "name:event" strings to one log held by the fixture, and the tests compare that log as a
 * sequence, so a missing, extra or reordered event shows up. The log is cleared between scenarios
 * that need a fresh start. The last test runs a real Engine instead of the fixture, to check that
 * the installed frame phases deliver input and that button fades ignore the time scale.
 */
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputPhase.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "tests/engine/ui/UiFixture.h"

#include <functional>
#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace Lumo::Engine::Tests
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using EventLog = std::vector<std::string>;

// Takes presses, releases, clicks and enter/exit, and writes each as "name:event".
class TapRecorder : public Component,
                    public PointerDownHandler,
                    public PointerUpHandler,
                    public PointerClickHandler,
                    public PointerEnterHandler,
                    public PointerExitHandler
{
public:
    // Not owned, and Write uses it without a null check, so it must be set before the first event
    // arrives; Record does that.
    EventLog* Log = nullptr;
    // Optional hook run at the end of OnPointerDown, for changing the scene in the middle of event
    // delivery.
    std::function<void()> WhenDown;

    void OnPointerDown(const PointerEventData&) override
    {
        // Logged before the hook runs, because the hook may destroy this component together with
        // the object whose name Write reads.
        Write("down");
        if (WhenDown)
            WhenDown();
    }
    void OnPointerUp(const PointerEventData&) override { Write("up"); }
    void OnPointerClick(const PointerEventData&) override { Write("click"); }
    void OnPointerEnter(const PointerEventData&) override { Write("enter"); }
    void OnPointerExit(const PointerEventData&) override { Write("exit"); }

protected:
    void Write(const char* i_Event) { Log->push_back(GetGameObject().Name() + ":" + i_Event); }
};

// Also takes drags, writing the movement of each drag event.
class DragRecorder final : public TapRecorder,
                           public BeginDragHandler,
                           public DragHandler,
                           public EndDragHandler
{
public:
    // Sum of the deltas of the drag events alone; movement made before the drag began is not part
    // of it.
    glm::vec2 Dragged{0.0f};

    void OnBeginDrag(const PointerEventData&) override { Write("begin-drag"); }
    void OnDrag(const PointerEventData& i_Event) override
    {
        Write("drag");
        Dragged += i_Event.Delta;
    }
    void OnEndDrag(const PointerEventData&) override { Write("end-drag"); }
};

// Only drags (a scrolling strip around buttons).
class DragOnly final : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler
{
public:
    // Has to be set before the first drag, as in TapRecorder. With no press handlers here, a
    // button inside the strip can own the press while the strip takes the drag.
    EventLog* Log = nullptr;
    void OnBeginDrag(const PointerEventData&) override { Log->push_back("strip:begin-drag"); }
    void OnDrag(const PointerEventData&) override { Log->push_back("strip:drag"); }
    void OnEndDrag(const PointerEventData&) override { Log->push_back("strip:end-drag"); }
};

class PointerEventsTest : public UiFixture
{
protected:
    // Adds a recorder to the image's object and points it at the shared log, so events from
    // several objects end up in one sequence. The returned reference lets a test set a hook or
    // read the dragged distance.
    template <typename Recorder = TapRecorder> Recorder& Record(Image& i_Image)
    {
        auto& recorder = i_Image.GetGameObject().AddComponent<Recorder>();
        recorder.Log = &m_Log;
        return recorder;
    }

    EventLog m_Log;
    // The middle of a 1080 x 1920 screen, where an element placed at {0, 0} has its centre. The
    // canvas scale is 1 there, so pixel offsets from this point equal canvas units.
    const glm::vec2 m_Centre{540, 960};
};

TEST_F(PointerEventsTest, TopMostElementTakesThePointer)
{
    RectTransform& low = MakeCanvas(0, "Low");
    RectTransform& high = MakeCanvas(5, "High");
    Image& back = MakeImage(low, "Back", {0, 0}, {400, 400});
    Image& front = MakeImage(low, "Front", {0, 0}, {200, 200});
    Image& popup = MakeImage(high, "Popup", {0, 0}, {100, 100});

    // The half-widths are 200, 100 and 50. An offset of 80 is past Popup but inside Front, 150 is
    // past Front but inside Back, and 300 misses all three.
    EXPECT_EQ(HitAt(m_Centre), &popup.GetGameObject())
        << "higher sorting order first, whatever the creation order";
    EXPECT_EQ(HitAt(m_Centre + glm::vec2(80, 0)), &front.GetGameObject()) << "later sibling on top";
    EXPECT_EQ(HitAt(m_Centre + glm::vec2(150, 0)), &back.GetGameObject());
    EXPECT_EQ(HitAt(m_Centre + glm::vec2(300, 0)), nullptr);

    // The High canvas stays switched off for the rest of the test, so the checks below are only
    // about Front lying over Back.
    high.GetGameObject().GetComponent<Canvas>()->SetReceivesPointer(false);
    EXPECT_EQ(HitAt(m_Centre), &front.GetGameObject()) << "a canvas that lets the pointer through";

    front.SetRaycastTarget(false);
    EXPECT_EQ(HitAt(m_Centre), &back.GetGameObject()) << "not a raycast target";
    front.SetRaycastTarget(true);

    CanvasGroup& group = front.GetGameObject().AddComponent<CanvasGroup>();
    group.SetAlpha(0.0f);
    EXPECT_EQ(HitAt(m_Centre), &front.GetGameObject()) << "an invisible group still blocks";
    group.SetBlocksPointer(false);
    EXPECT_EQ(HitAt(m_Centre), &back.GetGameObject()) << "a group that does not block";
    // Blocking is restored so that the next two checks depend on their own switch. The alpha stays
    // at 0, which was just shown not to affect hits.
    group.SetBlocksPointer(true);

    front.SetEnabled(false);
    EXPECT_EQ(HitAt(m_Centre), &back.GetGameObject()) << "disabled graphic";
    front.SetEnabled(true);
    front.GetGameObject().SetActive(false);
    EXPECT_EQ(HitAt(m_Centre), &back.GetGameObject()) << "inactive object";
}

TEST_F(PointerEventsTest, TapGoesToTheFirstReceiverAboveTheHit)
{
    RectTransform& canvas = MakeCanvas();
    Image& button = MakeImage(canvas, "Button", {0, 0}, {300, 120});
    MakeImage(*button.Rect(), "Label", {0, 0}, {200, 60}); // drawn on top, takes nothing itself
    Record(button);

    // The Label covers the centre and is the element hit, but it has no handlers, so the events go
    // up to its parent. The log shows the name of the object that holds the recorder.
    Tap(m_Centre);
    EXPECT_THAT(m_Log,
                ElementsAre("Button:enter", "Button:down", "Button:up", "Button:click", "Button:exit"));

    m_Log.clear();
    // Both changes are queued before a single Frame, so this fails if the release overwrites the
    // press instead of following it.
    m_Input.InjectPointerDown(m_Centre);
    m_Input.InjectPointerUp(m_Centre);
    Frame();
    EXPECT_THAT(m_Log, ElementsAre("Button:enter", "Button:down", "Button:up", "Button:click", "Button:exit"))
        << "a tap within one frame";

    m_Log.clear();
    Press(m_Centre);
    // 400 is well past the button's half-width of 150. The press still belongs to the button,
    // which is why it gets its "up" even after the "exit".
    MoveTo(m_Centre + glm::vec2(400, 0));
    Release(m_Centre + glm::vec2(400, 0));
    EXPECT_THAT(m_Log, ElementsAre("Button:enter", "Button:down", "Button:exit", "Button:up"))
        << "released elsewhere: no click";

    m_Log.clear();
    // Hover follows the pointer wherever it was pressed, while down, up and click depend on where
    // the press began.
    Press(m_Centre + glm::vec2(400, 0));
    MoveTo(m_Centre);
    Release(m_Centre);
    EXPECT_THAT(m_Log, ElementsAre("Button:enter", "Button:exit")) << "pressed elsewhere: no press, no click";
}

TEST_F(PointerEventsTest, DragBeginsPastTheThresholdAndEndsOnRelease)
{
    RectTransform& canvas = MakeCanvas();
    Image& pad = MakeImage(canvas, "Pad", {0, 0}, {600, 600});
    auto& recorder = Record<DragRecorder>(pad);

    Press(m_Centre);
    MoveTo(m_Centre + glm::vec2(6, 0));
    EXPECT_THAT(m_Log, ElementsAre("Pad:enter", "Pad:down")) << "below the threshold";
    MoveTo(m_Centre + glm::vec2(30, 0));
    MoveTo(m_Centre + glm::vec2(30, 40));
    Frame(); // held still: no drag event
    // The release point differs from the last position, so the release itself carries movement and
    // produces the third drag event before "up".
    Release(m_Centre + glm::vec2(10, 40));
    // The click still arrives after a drag, because the same object took both the press and the
    // drag. Compare the strip test below, where another object takes the drag.
    EXPECT_THAT(m_Log, ElementsAre("Pad:enter", "Pad:down", "Pad:begin-drag", "Pad:drag", "Pad:drag",
                                   "Pad:drag", "Pad:up", "Pad:click", "Pad:end-drag", "Pad:exit"));
    // The deltas are (24, 0) from 6 to 30, then (0, 40), then (-20, 0) on release, which add up to
    // (4, 40). The first 6 pixels fell below the threshold and are not counted.
    EXPECT_EQ(recorder.Dragged, glm::vec2(4, 40)) << "drag deltas from the first drag event on";
}

TEST_F(PointerEventsTest, DragTakenAboveTheButtonCancelsItsClick)
{
    RectTransform& canvas = MakeCanvas();
    Image& strip = MakeImage(canvas, "Strip", {0, 0}, {1000, 300});
    strip.GetGameObject().AddComponent<DragOnly>().Log = &m_Log;
    Image& button = MakeImage(*strip.Rect(), "Button", {0, 0}, {200, 200});
    Record(button);

    Press(m_Centre);
    // 50 is still inside the button's half-width of 100, so the missing click can only come from
    // the drag, not from leaving the button.
    MoveTo(m_Centre + glm::vec2(50, 0));
    Release(m_Centre + glm::vec2(50, 0));
    // The button gets its "up" as soon as the strip begins the drag, not at the release, so it
    // does not stay pressed while the strip scrolls.
    EXPECT_THAT(m_Log, ElementsAre("Button:enter", "Button:down", "strip:begin-drag", "Button:up",
                                   "strip:drag", "strip:end-drag", "Button:exit"));
}

TEST_F(PointerEventsTest, HandlerMayDestroyWhatItWasGivenTo)
{
    RectTransform& canvas = MakeCanvas();
    Image& below = MakeImage(canvas, "Below", {0, 0}, {400, 400});
    Image& doomed = MakeImage(canvas, "Doomed", {0, 0}, {200, 200});
    Record(below);
    GameObject& doomedObject = doomed.GetGameObject();
    // The object is destroyed while its own down event is being delivered, so the event code must
    // not go on using the pressed object afterwards.
    Record(doomed).WhenDown = [this, &doomedObject] { m_Scene.DestroyImmediate(doomedObject); };

    Press(m_Centre);
    MoveTo(m_Centre + glm::vec2(20, 0));
    Release(m_Centre + glm::vec2(20, 0));
    // Below gets hover events but no down, up or click, since the press did not begin on it.
    EXPECT_THAT(m_Log, ElementsAre("Doomed:enter", "Doomed:down", "Below:enter", "Below:exit"))
        << "the destroyed object gets nothing more; the pointer is now over what lay below";
    Tap(m_Centre);
    EXPECT_EQ(m_Log.back(), "Below:exit");
}

TEST_F(PointerEventsTest, ButtonClicksOnlyWhileInteractable)
{
    RectTransform& canvas = MakeCanvas();
    Image& image = MakeImage(canvas, "Restart", {0, 0}, {300, 120});
    auto& button = image.GetGameObject().AddComponent<Button>();
    ColorBlock colors;
    // Without a fade the tint changes at once, so it can be compared exactly without running
    // frames for it.
    colors.FadeDuration = 0.0f;
    button.SetColors(colors);
    int clicks = 0;
    button.OnClick().Listeners().Add(&button, [&clicks] { ++clicks; });

    Press(m_Centre);
    EXPECT_EQ(button.CurrentState(), SelectionState::Pressed);
    EXPECT_EQ(image.Tint(), colors.Pressed);
    Release(m_Centre);
    EXPECT_EQ(clicks, 1);
    // The tint goes back to Normal, as the pointer no longer hovers once it is released.
    EXPECT_EQ(image.Tint(), colors.Normal);

    button.SetInteractable(false);
    EXPECT_EQ(image.Tint(), colors.Disabled) << "the greyed look";
    Tap(m_Centre);
    EXPECT_EQ(clicks, 1);

    // Made interactable again first, so that only the group on the canvas can account for the
    // button being off.
    button.SetInteractable(true);
    canvas.GetGameObject().AddComponent<CanvasGroup>().SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable()) << "a group above switches it off";
    Tap(m_Centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.CurrentState(), SelectionState::Disabled);
}

TEST(PointerFrameTest, FramePhaseDeliversEventsAndButtonsFadeInRealTime)
{
    // This test does not use UiFixture, so it registers the components and builds the engine,
    // input and canvas system itself.
    RegisterUiComponents();
    Engine engine;
    InputState input;
    CanvasSystem canvases(engine.GetScene(), [] { return glm::vec2(1080, 1920); });
    InstallInputPhase(engine, input);
    InstallCanvasPhase(engine, canvases, input);
    RectTransform& canvas = CreateUiObject(engine.GetScene(), "Canvas");
    canvas.GetGameObject().AddComponent<Canvas>();
    RectTransform& rect = CreateUiObject(engine.GetScene(), "Button", &canvas.GetTransform());
    auto& image = rect.GetGameObject().AddComponent<Image>();
    auto& button = rect.GetGameObject().AddComponent<Button>();
    ColorBlock colors; // fades over 0.1 s
    button.SetColors(colors);

    Time::SetTimeScale(0.0f); // paused game: the interface still reacts
    input.InjectPointerDown({540, 960});
    // One frame of 0.05 s both delivers the press and advances the fade by half of its 0.1 s,
    // although scaled time stands still.
    engine.Frame(0.05f);
    // The time scale is static state shared with other tests, so it is put back before the checks.
    Time::SetTimeScale(1.0f);
    const Color half = Color::LerpUnclamped(Color::White(), colors.Pressed, 0.5f);
    EXPECT_NEAR(image.Tint().r, half.r, 1e-4f);
    // The second 0.05 s completes the fade, so the tint must have arrived at the pressed colour.
    engine.Frame(0.05f);
    EXPECT_NEAR(image.Tint().r, colors.Pressed.r, 1e-4f);
}

} // namespace
} // namespace Lumo::Engine::Tests
