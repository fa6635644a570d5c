/*
 * Checks how injected pointer and key events turn into a state that stays fixed for a frame, and
 * how a drag in pixels is scaled by the screen width. Events go in through the Inject calls,
 * BeginFrame gathers what came since the previous call, and the queries then describe that frame.
 * A test therefore injects first, begins the frame and only then checks. A frame begun without new
 * events keeps what is held and the last position, but drops presses, releases and movement.
 */
#include "engine/input/InputState.h"

#include "engine/core/Log.h"
#include "engine/input/ScreenDrag.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace Lumo::Engine::Tests
{
namespace
{

TEST(InputStateTest, PointerGoesDownHoldsAndLiftsAcrossFrames)
{
    InputState input;
    input.InjectPointerDown({100.0f, 200.0f});
    input.BeginFrame();
    EXPECT_TRUE(input.Pointer().WentDown);
    EXPECT_TRUE(input.Pointer().IsHeld);
    EXPECT_FALSE(input.Pointer().WentUp);
    EXPECT_EQ(input.Pointer().Position, glm::vec2(100.0f, 200.0f));
    EXPECT_EQ(input.Pointer().PressPosition, glm::vec2(100.0f, 200.0f));
    EXPECT_EQ(input.Pointer().Delta, glm::vec2(0.0f)) << "a new touch is no drag from where the pointer was";

    input.InjectPointerMove({110.0f, 190.0f});
    input.InjectPointerMove({130.0f, 180.0f});
    input.BeginFrame();
    EXPECT_FALSE(input.Pointer().WentDown);
    EXPECT_TRUE(input.Pointer().IsHeld);
    // Measured from the press at (100, 200) to the last move at (130, 180), not just between the
    // two moves.
    EXPECT_EQ(input.Pointer().Delta, glm::vec2(30.0f, -20.0f)) << "all moves of the frame add up";

    input.BeginFrame();
    EXPECT_TRUE(input.Pointer().IsHeld);
    EXPECT_EQ(input.Pointer().Delta, glm::vec2(0.0f));

    // A release brings its own position, so the step from x = 130 to 135 still counts as movement
    // in the frame in which the finger lifts.
    input.InjectPointerUp({135.0f, 180.0f});
    input.BeginFrame();
    EXPECT_TRUE(input.Pointer().WentUp);
    EXPECT_FALSE(input.Pointer().IsHeld);
    EXPECT_EQ(input.Pointer().Delta, glm::vec2(5.0f, 0.0f));

    input.BeginFrame();
    EXPECT_FALSE(input.Pointer().WentUp);
    EXPECT_EQ(input.Pointer().Position, glm::vec2(135.0f, 180.0f)) << "the last position stays known";
}

TEST(InputStateTest, TapWithinOneFrameReportsBothTransitionsInOrder)
{
    InputState input;
    input.InjectPointerMove({5.0f, 5.0f});
    input.BeginFrame();
    input.InjectPointerDown({50.0f, 60.0f});
    input.InjectPointerUp({52.0f, 60.0f});
    input.BeginFrame();
    // Both flags are set although the finger is no longer held at the end of the frame, so code
    // that looks only at IsHeld would miss this tap.
    EXPECT_TRUE(input.Pointer().WentDown);
    EXPECT_TRUE(input.Pointer().WentUp);
    EXPECT_FALSE(input.Pointer().IsHeld);
    // The press starts the count afresh: 52 - 50 = 2, where counting from the earlier pointer
    // position would give (47, 55).
    EXPECT_EQ(input.Pointer().Delta, glm::vec2(2.0f, 0.0f)) << "counted from the press, not from (5, 5)";
    ASSERT_EQ(input.PointerTransitions().size(), 2u);
    EXPECT_TRUE(input.PointerTransitions()[0].Pressed);
    EXPECT_EQ(input.PointerTransitions()[0].Position, glm::vec2(50.0f, 60.0f));
    EXPECT_FALSE(input.PointerTransitions()[1].Pressed);
    EXPECT_EQ(input.PointerTransitions()[1].Position, glm::vec2(52.0f, 60.0f));

    input.BeginFrame();
    EXPECT_TRUE(input.PointerTransitions().empty());
}

TEST(InputStateTest, ConfusedBackendCannotLeaveTheFingerStuck)
{
    Log::SetEnabled(false);
    InputState input;
    input.InjectPointerUp({1.0f, 1.0f}); // release without a press
    input.InjectPointerDown({10.0f, 10.0f});
    input.InjectPointerDown({20.0f, 20.0f}); // second press while held
    // A move with a NaN or infinite coordinate is dropped as a whole: the valid y of 3 is not
    // taken over either.
    input.InjectPointerMove({std::nanf(""), 3.0f});
    input.InjectPointerMove({std::numeric_limits<float>::infinity(), 3.0f});
    input.BeginFrame();
    Log::SetEnabled(true);
    // Only the first press counts. The release with nothing held and the second press add no
    // transition and do not move the press position.
    EXPECT_EQ(input.PointerTransitions().size(), 1u);
    EXPECT_EQ(input.Pointer().Position, glm::vec2(10.0f, 10.0f));
    EXPECT_EQ(input.Pointer().PressPosition, glm::vec2(10.0f, 10.0f));

    input.InjectKeyDown(Key::Shift);
    // Losing focus goes through the same path as real releases, so the next frame reports WentUp
    // and WasKeyReleased and listeners can finish what they began.
    input.InjectReleaseAll(); // focus lost
    input.BeginFrame();
    EXPECT_FALSE(input.Pointer().IsHeld);
    EXPECT_TRUE(input.Pointer().WentUp);
    EXPECT_FALSE(input.IsKeyHeld(Key::Shift));
    EXPECT_TRUE(input.WasKeyReleased(Key::Shift));
}

TEST(InputStateTest, KeysReportPressesAndReleasesForOneFrame)
{
    InputState input;
    input.InjectKeyDown(Key::F1);
    input.InjectKeyDown(Key::F1); // repeat while held
    input.BeginFrame();
    EXPECT_TRUE(input.IsKeyHeld(Key::F1));
    EXPECT_TRUE(input.WasKeyPressed(Key::F1));
    EXPECT_FALSE(input.WasKeyPressed(Key::F2));

    input.BeginFrame();
    EXPECT_TRUE(input.IsKeyHeld(Key::F1));
    // Held lasts until the key comes up, while pressed is true only in the frame that took in the
    // key down.
    EXPECT_FALSE(input.WasKeyPressed(Key::F1));

    input.InjectKeyUp(Key::F1);
    input.InjectKeyDown(Key::Space);
    input.BeginFrame();
    EXPECT_FALSE(input.IsKeyHeld(Key::F1));
    EXPECT_TRUE(input.WasKeyReleased(Key::F1));
    EXPECT_TRUE(input.IsKeyHeld(Key::Space));

    // Takes effect at once, with no BeginFrame needed before the key reads as up.
    input.Reset();
    EXPECT_FALSE(input.IsKeyHeld(Key::Space));
}

TEST(ScreenDragTest, DragIsMeasuredInScreenWidthsOnBothAxes)
{
    // 108 pixels on a screen 1080 wide are 0.1 of its width.
    EXPECT_FLOAT_EQ(DragInScreenWidths({108.0f, 0.0f}, 1080.0f).x, 0.1f);
    const glm::vec2 drag = DragInScreenWidths({-108.0f, 216.0f}, 1080.0f);
    EXPECT_FLOAT_EQ(drag.x, -0.1f);
    // 216 / 1080 = 0.2: y is divided by the width too, so equal finger travel gives equal values
    // on both axes.
    EXPECT_FLOAT_EQ(drag.y, 0.2f) << "the height is not used";
    // A width of zero or NaN gives no drag at all, so callers never receive an infinite or NaN
    // value.
    EXPECT_EQ(DragInScreenWidths({108.0f, 5.0f}, 0.0f), glm::vec2(0.0f));
    EXPECT_EQ(DragInScreenWidths({108.0f, 5.0f}, std::nanf("")), glm::vec2(0.0f));
}

} // namespace
} // namespace Lumo::Engine::Tests
