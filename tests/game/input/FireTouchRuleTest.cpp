/*
 * Checks the rule that turns one finger's press, moves and release into a start, a stop or nothing
 * for firing. Each table row describes a touch as offsets from its press, and one parameterised
 * test replays it against a fresh rule, comparing the actions returned at the press and at the
 * release. The state of play is handed in anew at both ends, so a row can change whether firing
 * may start while the finger is down. A separate test covers releases that have no press behind
 * them.
 */
#include "game/input/FireTouchRule.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace Lumo::Game::UI::Tests
{
namespace
{

using eFireAction = FireTouchRule::eFireAction;

// On a screen 1000 pixels wide, with taps of at most 0.3 s that stray at most 0.03 widths (30 px).
constexpr float k_ScreenWidth = 1000.0f;

Data::FireToggleData Taps()
{
    Data::FireToggleData taps;
    taps.TapMaxTime = 0.3f;
    taps.TapMaxDistance = 0.03f;
    return taps;
}

struct TouchCase
{
    const char* Name;
    bool IsToggle;
    bool IsFiring;
    // Kept apart from the value at release because play may begin or end during the touch; when
    // toggling, a start needs both to be true.
    bool MayStartAtDown;
    bool MayStartAtUp;
    double Duration;            // seconds from down to up
    // Each point is measured from the press, not from the point before it: {0, 60}, {0, 5} goes
    // out 60 px and comes back to 5.
    std::vector<glm::vec2> Via; // where the finger passes, pixels from where it went down
    glm::vec2 Up;               // where it lifts, pixels from where it went down
    eFireAction AtDown;
    eFireAction AtUp;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside TouchCase;
// without it a failure would print the struct's raw bytes.
void PrintTo(const TouchCase& i_Case, std::ostream* o_Stream)
{
    *o_Stream << i_Case.Name;
}

class FireTouchRuleTest : public ::testing::TestWithParam<TouchCase>
{
};

TEST_P(FireTouchRuleTest, DecidesWhatTheTouchDoesToFiring)
{
    const TouchCase& item = GetParam();
    const glm::vec2 down(400.0f, 900.0f);
    FireTouchRule rule;
    EXPECT_EQ(rule.FingerDown(down, 10.0, k_ScreenWidth, {item.IsToggle, item.IsFiring, item.MayStartAtDown}),
              item.AtDown);
    EXPECT_TRUE(rule.IsTouching());
    for (const glm::vec2 via : item.Via)
        rule.FingerMoved(down + via);
    // The press is at 10.0 s, so a duration of 0.1 lifts at 10.1. The tap limits are passed here,
    // while the screen width was given at the press.
    EXPECT_EQ(rule.FingerUp(down + item.Up, 10.0 + item.Duration, Taps(),
                            {item.IsToggle, item.IsFiring, item.MayStartAtUp}),
              item.AtUp);
    EXPECT_FALSE(rule.IsTouching());
}

// The limits are inclusive: 0.3 s and 30 px still toggle, 0.31 s does not. Straying counts even if
// the finger returns: "drag out and back" lifts at 0 px but passed 60, so it is no tap.
INSTANTIATE_TEST_SUITE_P(
    Touches, FireTouchRuleTest,
    ::testing::Values(
        // Holding: down starts and up stops, however the finger moved, and whatever else holds.
        TouchCase{
            "hold tap", false, false, true, true, 0.05, {}, {0, 0}, eFireAction::Start, eFireAction::Stop},
        TouchCase{"hold drag",
                  false,
                  true,
                  false,
                  false,
                  2.0,
                  {{300, 0}},
                  {300, 0},
                  eFireAction::Start,
                  eFireAction::Stop},
        // Toggling: only a tap counts, and it flips the player's firing.
        TouchCase{"tap starts",
                  true,
                  false,
                  true,
                  true,
                  0.1,
                  {{5, 5}},
                  {2, 0},
                  eFireAction::None,
                  eFireAction::Start},
        TouchCase{"tap stops", true, true, true, true, 0.1, {}, {0, 0}, eFireAction::None, eFireAction::Stop},
        TouchCase{"tap at the limits",
                  true,
                  false,
                  true,
                  true,
                  0.3,
                  {{0, 30}},
                  {0, 30},
                  eFireAction::None,
                  eFireAction::Start},
        TouchCase{
            "too long", true, false, true, true, 0.31, {}, {0, 0}, eFireAction::None, eFireAction::None},
        TouchCase{"long while firing",
                  true,
                  true,
                  true,
                  true,
                  1.5,
                  {},
                  {0, 0},
                  eFireAction::None,
                  eFireAction::None},
        TouchCase{"drag while firing",
                  true,
                  true,
                  true,
                  true,
                  0.2,
                  {{40, 0}},
                  {80, 0},
                  eFireAction::None,
                  eFireAction::None},
        TouchCase{"drag out and back",
                  true,
                  false,
                  true,
                  true,
                  0.2,
                  {{0, 60}, {0, 5}},
                  {0, 0},
                  eFireAction::None,
                  eFireAction::None},
        // A tap begun outside play (the one that started the level) starts nothing; stopping always works.
        TouchCase{"begun before play",
                  true,
                  false,
                  false,
                  true,
                  0.1,
                  {},
                  {0, 0},
                  eFireAction::None,
                  eFireAction::None},
        TouchCase{"ended after play",
                  true,
                  false,
                  true,
                  false,
                  0.1,
                  {},
                  {0, 0},
                  eFireAction::None,
                  eFireAction::None},
        TouchCase{"stop outside play",
                  true,
                  true,
                  false,
                  false,
                  0.1,
                  {},
                  {0, 0},
                  eFireAction::None,
                  eFireAction::Stop}),
    [](const ::testing::TestParamInfo<TouchCase>& i_Info)
    {
        // GoogleTest accepts letters, digits and underscores in a test name, so the spaces go:
        // "hold tap" becomes "holdtap". Names must still differ once the spaces are gone.
        std::string name = i_Info.param.Name;
        std::erase(name, ' ');
        return name;
    });

// A release without its press, or after the touch was forgotten, is no tap; holding still stops.
TEST(FireTouchRuleForgetTest, AReleaseWithoutItsPressIsNoTap)
{
    FireTouchRule rule;
    // The fields are toggle, firing and may start, so a real tap would return Start here.
    const FireTouchRule::Situation toggle{true, false, true};
    EXPECT_EQ(rule.FingerUp({0, 0}, 1.0, Taps(), toggle), eFireAction::None);
    rule.FingerDown({0, 0}, 1.0, k_ScreenWidth, toggle);
    rule.Forget();
    EXPECT_FALSE(rule.IsTouching());
    // 0.05 s without movement would otherwise pass as a tap; Forget is what makes this None.
    EXPECT_EQ(rule.FingerUp({0, 0}, 1.05, Taps(), toggle), eFireAction::None);
    EXPECT_EQ(rule.FingerUp({0, 0}, 1.1, Taps(), {false, true, true}), eFireAction::Stop);
}

} // namespace
} // namespace Lumo::Game::UI::Tests
