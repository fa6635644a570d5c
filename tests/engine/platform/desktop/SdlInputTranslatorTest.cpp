/*
 * Feeds hand-made SDL events to the translator and reads their effect from an InputState.
 * Translate passes input on in the order of the events, and it becomes visible at the next
 * BeginFrame. Feed calls that once per batch, so one Feed stands for one frame, and checks of
 * WentDown, WentUp and the transitions concern that batch alone. The key table is tested
 * separately, without the fixture.
 */
#include "engine/platform/desktop/SdlInputTranslator.h"

#include "engine/input/InputState.h"
#include "engine/platform/desktop/SdlKeyMap.h"
#include "tests/engine/platform/desktop/SdlEvents.h"

#include <gtest/gtest.h>
#include <vector>

namespace Lumo::Engine::Tests
{
namespace
{

// A high-dpi window: 270x480 screen coordinates over a 540x960 drawable.
class SdlInputTranslatorTest : public ::testing::Test
{
protected:
    // The drawable is twice the window on both axes, so a forgotten scale shows up in the expected
    // positions.
    SdlInputTranslatorTest() { m_Translator.SetSurface({270, 480}, {540, 960}); }

    void Feed(std::initializer_list<SDL_Event> i_Events)
    {
        for (const SDL_Event& event : i_Events)
            m_Translator.Translate(event);
        m_Input.BeginFrame();
    }

    InputState m_Input;
    // Constructed from m_Input, which therefore has to be declared before it.
    SdlInputTranslator m_Translator{m_Input};
};

TEST_F(SdlInputTranslatorTest, WindowPointsBecomeFlippedDrawablePixels)
{
    struct Case
    {
        glm::ivec2 Window;
        glm::ivec2 Drawable;
        glm::vec2 Point;
        glm::vec2 Expected;
    };
    const Case cases[] = {
        {{270, 480}, {540, 960}, {0, 0}, {1.0f, 959.0f}},       // top-left pixel, doubled
        {{270, 480}, {540, 960}, {269, 479}, {539.0f, 1.0f}},   // bottom-right pixel
        {{270, 480}, {540, 960}, {135, 240}, {271.0f, 479.0f}}, // just right of and below the middle
        {{540, 960}, {540, 960}, {0, 0}, {0.5f, 959.5f}},       // no scaling
        {{540, 960}, {540, 960}, {100, 900}, {100.5f, 59.5f}},
    };
    for (const Case& c : cases)
    {
        m_Translator.SetSurface(c.Window, c.Drawable);
        // A window point stands for the centre of its pixel, and y is turned to grow upwards. At
        // scale 2, (135, 240) gives x = 135.5 * 2 = 271 and y = 960 - 240.5 * 2 = 479. At scale 1,
        // (100, 900) gives 100.5 and 960 - 900.5 = 59.5.
        const glm::vec2 screen = m_Translator.FromWindow(c.Point.x, c.Point.y);
        EXPECT_FLOAT_EQ(screen.x, c.Expected.x) << c.Point.x << "," << c.Point.y;
        EXPECT_FLOAT_EQ(screen.y, c.Expected.y) << c.Point.x << "," << c.Point.y;
    }
}

TEST_F(SdlInputTranslatorTest, MousePressMoveReleaseReachTheInputInOrder)
{
    Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0)});
    EXPECT_TRUE(m_Input.Pointer().IsHeld);
    EXPECT_TRUE(m_Input.Pointer().WentDown);
    EXPECT_EQ(m_Input.Pointer().PressPosition, glm::vec2(1.0f, 959.0f));

    Feed({MouseMotion(100, 200)});
    EXPECT_TRUE(m_Input.Pointer().IsHeld);
    EXPECT_EQ(m_Input.Pointer().Position, glm::vec2(201.0f, 559.0f));

    // A tap within one frame: press, then release, in that order.
    Feed({MouseButton(SDL_MOUSEBUTTONUP, 100, 200), MouseButton(SDL_MOUSEBUTTONDOWN, 10, 470),
          MouseButton(SDL_MOUSEBUTTONUP, 12, 470)});
    // The first transition releases the button held since the first Feed; the other two are the
    // tap. The tap leaves the pointer up at the end of the frame, so only the transitions show
    // that it happened.
    ASSERT_EQ(m_Input.PointerTransitions().size(), 3u);
    EXPECT_FALSE(m_Input.PointerTransitions()[0].Pressed);
    EXPECT_TRUE(m_Input.PointerTransitions()[1].Pressed);
    // Each transition keeps its own position: (10, 470) becomes 21 and 960 - 941 = 19, while the
    // release two points further right lands at 25.
    EXPECT_EQ(m_Input.PointerTransitions()[1].Position, glm::vec2(21.0f, 19.0f));
    EXPECT_FALSE(m_Input.PointerTransitions()[2].Pressed);
    EXPECT_EQ(m_Input.PointerTransitions()[2].Position, glm::vec2(25.0f, 19.0f));
    EXPECT_FALSE(m_Input.Pointer().IsHeld);
}

TEST_F(SdlInputTranslatorTest, OnlyTheLeftButtonAndRealMiceAreTheFinger)
{
    Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT),
          MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_MIDDLE),
          MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          MouseMotion(50, 50, SDL_TOUCH_MOUSEID)});
    // The third press is a left button, but it comes from SDL's touch-made mouse. The touch also
    // arrives as a finger event, so counting both would press twice.
    EXPECT_FALSE(m_Input.Pointer().IsHeld);
    EXPECT_TRUE(m_Input.PointerTransitions().empty());
    // Still the starting position, so the touch-made motion was dropped too, not just the presses.
    EXPECT_EQ(m_Input.Pointer().Position, glm::vec2(0.0f));

    // Releasing another button does not lift the finger.
    Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5), MouseButton(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_RIGHT)});
    EXPECT_TRUE(m_Input.Pointer().IsHeld);
}

TEST_F(SdlInputTranslatorTest, TheFirstFingerIsThePointerAndOthersAreIgnored)
{
    Feed({Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f), Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f)});
    EXPECT_TRUE(m_Input.Pointer().IsHeld);
    // Fractions scale straight to the drawable, without the half-pixel shift used for the mouse:
    // 0.25 * 540 = 135 and (1 - 0.25) * 960 = 720.
    EXPECT_EQ(m_Input.Pointer().Position, glm::vec2(135.0f, 720.0f));
    ASSERT_EQ(m_Input.PointerTransitions().size(), 1u);

    // The second finger's moves and lift, and the mouse, change nothing while the first is down.
    Feed({Finger(SDL_FINGERMOTION, 8, 0.5f, 0.5f), Finger(SDL_FINGERUP, 8, 0.5f, 0.5f),
          MouseButton(SDL_MOUSEBUTTONUP, 0, 0), MouseMotion(3, 3)});
    // Only the finger that pressed may move or lift the pointer, so a stray mouse release must not
    // end its press.
    EXPECT_TRUE(m_Input.Pointer().IsHeld);
    EXPECT_EQ(m_Input.Pointer().Position, glm::vec2(135.0f, 720.0f));

    Feed({Finger(SDL_FINGERMOTION, 7, 0.5f, 1.0f), Finger(SDL_FINGERUP, 7, 0.5f, 1.0f)});
    EXPECT_FALSE(m_Input.Pointer().IsHeld);
    EXPECT_TRUE(m_Input.Pointer().WentUp);
    // A fraction of 1.0 is the bottom edge, which is y = 0 after the flip. The lift keeps the
    // position it arrived with.
    EXPECT_EQ(m_Input.Pointer().Position, glm::vec2(270.0f, 0.0f));

    // Touches SDL makes up from the mouse are not a second finger.
    Feed({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)});
    EXPECT_FALSE(m_Input.Pointer().IsHeld);
}

TEST_F(SdlInputTranslatorTest, WhileTheMouseIsDownFingersAreIgnored)
{
    Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f),
          Finger(SDL_FINGERUP, 1, 0.5f, 0.5f)});
    EXPECT_TRUE(m_Input.Pointer().IsHeld);
    // The single transition is the mouse press. The finger neither pressed a second time nor
    // lifted the pointer when it went up.
    EXPECT_EQ(m_Input.PointerTransitions().size(), 1u);
}

TEST_F(SdlInputTranslatorTest, ReleaseAllLiftsThePointerAndKeysAndAllowsAFreshPress)
{
    Feed({Finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f), KeyEvent(SDL_KEYDOWN, SDLK_d)});
    ASSERT_TRUE(m_Input.Pointer().IsHeld);
    m_Translator.ReleaseAll();
    // The releases made by ReleaseAll wait for BeginFrame like any other input, so they show as
    // WentUp and WasKeyReleased in the next frame.
    m_Input.BeginFrame();
    EXPECT_FALSE(m_Input.Pointer().IsHeld);
    EXPECT_TRUE(m_Input.Pointer().WentUp);
    EXPECT_FALSE(m_Input.IsKeyHeld(Key::D));
    EXPECT_TRUE(m_Input.WasKeyReleased(Key::D));

    // The finger that was down is forgotten: the mouse may press now.
    Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0)});
    EXPECT_TRUE(m_Input.Pointer().IsHeld);
}

TEST_F(SdlInputTranslatorTest, KeysPressAndReleaseAndRepeatsAreNoPresses)
{
    // Caps lock has no entry in the key map, so it is fed along to show that an unmapped key does
    // not disturb its neighbour.
    Feed({KeyEvent(SDL_KEYDOWN, SDLK_q), KeyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK)});
    EXPECT_TRUE(m_Input.WasKeyPressed(Key::Q));
    Feed({KeyEvent(SDL_KEYUP, SDLK_q)});
    EXPECT_TRUE(m_Input.WasKeyReleased(Key::Q));
    // A late auto-repeat after the release must not hold the key again.
    Feed({KeyEvent(SDL_KEYDOWN, SDLK_q, 1)});
    EXPECT_FALSE(m_Input.IsKeyHeld(Key::Q));
}

TEST_F(SdlInputTranslatorTest, WindowEventsAreNoInput)
{
    // The result tells the caller whether the event was input: focus loss and quit give false, a
    // mouse move gives true.
    EXPECT_FALSE(m_Translator.Translate(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)));
    EXPECT_FALSE(m_Translator.Translate(Plain(SDL_QUIT)));
    EXPECT_TRUE(m_Translator.Translate(MouseMotion(1, 1)));
}

TEST(SdlKeyMapTest, MapsTheKeysTheGameKnows)
{
    struct Case
    {
        SDL_Keycode Sdl;
        std::optional<Key> Expected;
    };
    // Left and right modifiers share one key, and so do the two Enter keys, but keypad 1 is not
    // Digit1. F13 lies just past the last function key tested as known, and 0 is SDL's unknown
    // key.
    const Case cases[] = {
        {SDLK_a, Key::A},
        {SDLK_z, Key::Z},
        {SDLK_0, Key::Digit0},
        {SDLK_9, Key::Digit9},
        {SDLK_F1, Key::F1},
        {SDLK_F12, Key::F12},
        {SDLK_SPACE, Key::Space},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_LEFT, Key::Left},
        {SDLK_DOWN, Key::Down},
        {SDLK_LSHIFT, Key::Shift},
        {SDLK_RSHIFT, Key::Shift},
        {SDLK_RCTRL, Key::Control},
        {SDLK_LALT, Key::Alt},
        {SDLK_CAPSLOCK, std::nullopt},
        {SDLK_F13, std::nullopt},
        {SDLK_KP_1, std::nullopt},
        {0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyFromSdl(c.Sdl), c.Expected) << "SDL key code " << c.Sdl;
}

} // namespace
} // namespace Lumo::Engine::Tests
