#pragma once
// The easing curves every tween, sequence and designer setting picks from: linear plus the standard
// sine, quad, cubic, quart, quint, expo, circ, back, elastic and bounce families, each in, out and
// in-out. A curve maps progress 0..1 to eased progress; every curve gives exactly 0 at 0 and 1 at 1,
// and back and elastic overshoot in between. Names are the ones configuration files use ("OutSine").

#include <cstdint>
#include <optional>
#include <string_view>

namespace Lumo::Engine
{

enum class Ease : std::uint8_t
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Count
};

// What a tween uses when nobody chose a curve.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// Eased progress for progress i_T, which is clamped to [0, 1].
float ApplyEase(Ease i_Ease, float i_T);

std::string_view EaseName(Ease i_Ease);
// The curve with this name (as EaseName spells it), or nothing for an unknown name.
std::optional<Ease> ParseEase(std::string_view i_Name);

} // namespace Lumo::Engine
