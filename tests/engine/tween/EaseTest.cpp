/*
 * Checks the easing curves against a table of reference values, and checks that curve names
 * convert to text and back. The first test walks the table and samples ApplyEase at five points
 * per row, exact at the two ends and with a small tolerance between them. The second walks the
 * enum by number, so it depends on the enumerators running from 0 up to Count without gaps. The
 * tests share no state and can run in any order.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{

// One table row: a curve and its expected output at progress 0, 0.25, 0.5, 0.75 and 1. InCubic at
// a quarter, for example, is 0.25 cubed, 0.015625.
struct EaseCase
{
    Ease Curve;
    float At0;
    float At25;
    float At50;
    float At75;
    float At100;
};

// Reference values of the standard curve definitions (back overshoot 1.70158, elastic period 1/3).
constexpr EaseCase Cases[] = {
    {Ease::Linear, 0.0f, 0.250000f, 0.500000f, 0.750000f, 1.0f},
    {Ease::InSine, 0.0f, 0.076120f, 0.292893f, 0.617317f, 1.0f},
    {Ease::OutSine, 0.0f, 0.382683f, 0.707107f, 0.923880f, 1.0f},
    {Ease::InOutSine, 0.0f, 0.146447f, 0.500000f, 0.853553f, 1.0f},
    {Ease::InQuad, 0.0f, 0.062500f, 0.250000f, 0.562500f, 1.0f},
    {Ease::OutQuad, 0.0f, 0.437500f, 0.750000f, 0.937500f, 1.0f},
    {Ease::InOutQuad, 0.0f, 0.125000f, 0.500000f, 0.875000f, 1.0f},
    {Ease::InCubic, 0.0f, 0.015625f, 0.125000f, 0.421875f, 1.0f},
    {Ease::OutCubic, 0.0f, 0.578125f, 0.875000f, 0.984375f, 1.0f},
    {Ease::InOutCubic, 0.0f, 0.062500f, 0.500000f, 0.937500f, 1.0f},
    {Ease::InQuart, 0.0f, 0.003906f, 0.062500f, 0.316406f, 1.0f},
    {Ease::OutQuart, 0.0f, 0.683594f, 0.937500f, 0.996094f, 1.0f},
    {Ease::InOutQuart, 0.0f, 0.031250f, 0.500000f, 0.968750f, 1.0f},
    {Ease::InQuint, 0.0f, 0.000977f, 0.031250f, 0.237305f, 1.0f},
    {Ease::OutQuint, 0.0f, 0.762695f, 0.968750f, 0.999023f, 1.0f},
    {Ease::InOutQuint, 0.0f, 0.015625f, 0.500000f, 0.984375f, 1.0f},
    {Ease::InExpo, 0.0f, 0.005524f, 0.031250f, 0.176777f, 1.0f},
    {Ease::OutExpo, 0.0f, 0.823223f, 0.968750f, 0.994476f, 1.0f},
    {Ease::InOutExpo, 0.0f, 0.015625f, 0.500000f, 0.984375f, 1.0f},
    {Ease::InCirc, 0.0f, 0.031754f, 0.133975f, 0.338562f, 1.0f},
    {Ease::OutCirc, 0.0f, 0.661438f, 0.866025f, 0.968246f, 1.0f},
    {Ease::InOutCirc, 0.0f, 0.066987f, 0.500000f, 0.933013f, 1.0f},
    {Ease::InBack, 0.0f, -0.064137f, -0.087698f, 0.182590f, 1.0f},
    {Ease::OutBack, 0.0f, 0.817410f, 1.087697f, 1.064137f, 1.0f},
    {Ease::InOutBack, 0.0f, -0.099682f, 0.500000f, 1.099682f, 1.0f},
    {Ease::InElastic, 0.0f, -0.005524f, -0.015625f, 0.088388f, 1.0f},
    {Ease::OutElastic, 0.0f, 0.911612f, 1.015625f, 1.005524f, 1.0f},
    {Ease::InOutElastic, 0.0f, 0.011969f, 0.500000f, 0.988031f, 1.0f},
    {Ease::InBounce, 0.0f, 0.027344f, 0.234375f, 0.527344f, 1.0f},
    {Ease::OutBounce, 0.0f, 0.472656f, 0.765625f, 0.972656f, 1.0f},
    {Ease::InOutBounce, 0.0f, 0.117188f, 0.500000f, 0.882812f, 1.0f},
};

TEST(EaseTest, EveryCurveMatchesTheStandardDefinitionAtItsQuarters)
{
    // Count doubles as the number of curves, so adding an enumerator before it stops the build
    // until the table gains a row.
    static_assert(std::size(Cases) == static_cast<std::size_t>(Ease::Count), "one row per curve");
    for (const EaseCase& row : Cases)
    {
        // The rows share the same expectation lines, so the trace is what tells a failure which
        // curve it belongs to.
        SCOPED_TRACE(std::string(EaseName(row.Curve)));
        // The ends are exact: a tween must land precisely on its target.
        EXPECT_EQ(ApplyEase(row.Curve, 0.0f), row.At0);
        EXPECT_EQ(ApplyEase(row.Curve, 1.0f), row.At100);
        // The table holds six decimals, so a reference may be off by half a millionth before float
        // error is added; the tolerance leaves room for both.
        EXPECT_NEAR(ApplyEase(row.Curve, 0.25f), row.At25, 2e-6f);
        EXPECT_NEAR(ApplyEase(row.Curve, 0.5f), row.At50, 2e-6f);
        EXPECT_NEAR(ApplyEase(row.Curve, 0.75f), row.At75, 2e-6f);
    }
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRejected)
{
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i)
    {
        const auto curve = static_cast<Ease>(i);
        // ParseEase returns an optional, and an empty one compares unequal to a curve, so a name
        // that fails to parse fails here too.
        EXPECT_EQ(ParseEase(EaseName(curve)), curve);
    }
    EXPECT_EQ(EaseName(Ease::OutSine), "OutSine");
    // Parsing is case sensitive: the right letters in the wrong case give an empty result, not a
    // fallback curve.
    EXPECT_EQ(ParseEase("outsine"), std::nullopt);
    EXPECT_EQ(ParseEase(""), std::nullopt);
}

} // namespace
} // namespace Lumo::Engine::Tests
