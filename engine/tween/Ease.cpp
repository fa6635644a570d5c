/*
 * Turns linear progress into eased progress and converts curves to and from their names. ApplyEase
 * settles both ends itself, then picks a formula; most families define only their "in" shape, from
 * which the "out" curve follows by mirroring and the in-out curve by joining two halves.
 */
#include "engine/tween/Ease.h"

#include "engine/math/MathUtils.h"

#include <array>
#include <cmath>

namespace Lumo::Engine
{

namespace
{
constexpr float BackOvershoot = 1.70158f;
// InOut halves its curve's height, so the larger overshoot keeps the dip at about 10% of the
// range, as in InBack.
constexpr float BackOvershootInOut = BackOvershoot * 1.525f;
constexpr float ElasticPeriod = 2.0f * Math::Pi / 3.0f;
constexpr float ElasticPeriodInOut = 2.0f * Math::Pi / 4.5f;

// Four parabolas of equal steepness, with low points at 0.75, 0.9375 and 0.984375 after the first.
// Scale is Span squared, so neighbouring pieces meet at exactly 1: at 1 / Span the first gives 1
// and the second 0.25 + 0.75.
float OutBounce(float i_T)
{
    constexpr float Scale = 7.5625f;
    constexpr float Span = 2.75f;
    if (i_T < 1.0f / Span)
        return Scale * i_T * i_T;
    if (i_T < 2.0f / Span)
    {
        const float t = i_T - 1.5f / Span;
        return Scale * t * t + 0.75f;
    }
    if (i_T < 2.5f / Span)
    {
        const float t = i_T - 2.25f / Span;
        return Scale * t * t + 0.9375f;
    }
    const float t = i_T - 2.625f / Span;
    return Scale * t * t + 0.984375f;
}

// The helpers see progress strictly inside (0, 1]; ApplyEase handles the ends.
// In-out curves run the "in" half on [0, 0.5) and the mirrored "out" half after it.
template <typename In> float InOut(float i_T, In i_In)
{
    // With a square, 0.25 gives 0.5 * 0.25 = 0.125 and 0.75 gives 1 - 0.125 = 0.875. The halves
    // meet at 0.5 because i_In(1) is 1.
    return i_T < 0.5f ? i_In(2.0f * i_T) * 0.5f : 1.0f - i_In(2.0f - 2.0f * i_T) * 0.5f;
}

float InPower(float i_T, int i_Power)
{
    float result = i_T;
    for (int i = 1; i < i_Power; ++i)
        result *= i_T;
    return result;
}

float OutPower(float i_T, int i_Power)
{
    // Out curves are the in curve turned half a circle about the middle: 1 - in(1 - t). ApplyEase
    // repeats this pattern for the other families.
    return 1.0f - InPower(1.0f - i_T, i_Power);
}

float InExpo(float i_T)
{
    // At 0 this would give 2^-10, about 0.001, and not 0, which is one reason ApplyEase returns
    // the ends itself.
    return std::exp2(10.0f * i_T - 10.0f);
}
float InCirc(float i_T)
{
    // The root needs progress of at most 1, which the clamping in ApplyEase and the remapping in
    // InOut both keep.
    return 1.0f - std::sqrt(1.0f - i_T * i_T);
}
float InBack(float i_T)
{
    // Negative until progress passes about 0.63, which is the pull back below the start; at 1 the
    // overshoot terms cancel and leave 1.
    return i_T * i_T * ((BackOvershoot + 1.0f) * i_T - BackOvershoot);
}
float InBackInOut(float i_T)
{
    return i_T * i_T * ((BackOvershootInOut + 1.0f) * i_T - BackOvershootInOut);
}

float InElastic(float i_T)
{
    // The phase of 10.75 puts the sine at -1 when progress is 1, so the curve ends on 1 at full
    // swing.
    return -std::exp2(10.0f * i_T - 10.0f) * std::sin((10.0f * i_T - 10.75f) * ElasticPeriod);
}

float InOutElastic(float i_T)
{
    // At 0.5 the wave is -1, so both branches below give 0.5 and the curve has no jump there.
    const float wave = std::sin((20.0f * i_T - 11.125f) * ElasticPeriodInOut);
    return i_T < 0.5f ? -0.5f * std::exp2(20.0f * i_T - 10.0f) * wave
                      : 0.5f * std::exp2(10.0f - 20.0f * i_T) * wave + 1.0f;
}

// Indexed by the enum's value, so the order must match Ease exactly. A name left out at the end
// would still compile and leave an empty entry.
constexpr std::array<std::string_view, static_cast<std::size_t>(Ease::Count)> Names = {
    "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce"};
} // namespace

float ApplyEase(Ease i_Ease, float i_T)
{
    // Exact ends whatever the rounding of the formulas: tweens must land precisely on their targets.
    if (i_T <= 0.0f)
        return 0.0f;
    if (i_T >= 1.0f)
        return 1.0f;
    // Without a default label, compilers can warn when a new curve has no case.
    switch (i_Ease)
    {
    case Ease::Linear:
    case Ease::Count:
        return i_T;
    case Ease::InSine:
        return 1.0f - std::cos(i_T * Math::Pi * 0.5f);
    case Ease::OutSine:
        return std::sin(i_T * Math::Pi * 0.5f);
    case Ease::InOutSine:
        return 0.5f - 0.5f * std::cos(i_T * Math::Pi);
    case Ease::InQuad:
        return InPower(i_T, 2);
    case Ease::OutQuad:
        return OutPower(i_T, 2);
    case Ease::InOutQuad:
        return InOut(i_T, [](float i_X) { return InPower(i_X, 2); });
    case Ease::InCubic:
        return InPower(i_T, 3);
    case Ease::OutCubic:
        return OutPower(i_T, 3);
    case Ease::InOutCubic:
        return InOut(i_T, [](float i_X) { return InPower(i_X, 3); });
    case Ease::InQuart:
        return InPower(i_T, 4);
    case Ease::OutQuart:
        return OutPower(i_T, 4);
    case Ease::InOutQuart:
        return InOut(i_T, [](float i_X) { return InPower(i_X, 4); });
    case Ease::InQuint:
        return InPower(i_T, 5);
    case Ease::OutQuint:
        return OutPower(i_T, 5);
    case Ease::InOutQuint:
        return InOut(i_T, [](float i_X) { return InPower(i_X, 5); });
    case Ease::InExpo:
        return InExpo(i_T);
    case Ease::OutExpo:
        return 1.0f - InExpo(1.0f - i_T);
    case Ease::InOutExpo:
        return InOut(i_T, InExpo);
    case Ease::InCirc:
        return InCirc(i_T);
    case Ease::OutCirc:
        return 1.0f - InCirc(1.0f - i_T);
    case Ease::InOutCirc:
        return InOut(i_T, InCirc);
    case Ease::InBack:
        return InBack(i_T);
    case Ease::OutBack:
        return 1.0f - InBack(1.0f - i_T);
    case Ease::InOutBack:
        return InOut(i_T, InBackInOut);
    case Ease::InElastic:
        return InElastic(i_T);
    case Ease::OutElastic:
        return 1.0f - InElastic(1.0f - i_T);
    case Ease::InOutElastic:
        return InOutElastic(i_T);
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - i_T);
    case Ease::OutBounce:
        return OutBounce(i_T);
    case Ease::InOutBounce:
        // Each half runs a whole bounce at half height, the first one reversed: 0.25 gives 0.5 -
        // 0.5 * 0.765625, about 0.117.
        return i_T < 0.5f ? 0.5f - 0.5f * OutBounce(1.0f - 2.0f * i_T)
                          : 0.5f + 0.5f * OutBounce(2.0f * i_T - 1.0f);
    }
    // Reached only by a value outside the enumerators, which then eases linearly.
    return i_T;
}

std::string_view EaseName(Ease i_Ease)
{
    const auto index = static_cast<std::size_t>(i_Ease);
    // Count and anything above it give an empty view.
    return index < Names.size() ? Names[index] : std::string_view{};
}

std::optional<Ease> ParseEase(std::string_view i_Name)
{
    // The match is exact, case included, and the position found is the enum value.
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == i_Name)
            return static_cast<Ease>(i);
    return std::nullopt;
}

} // namespace Lumo::Engine
