#pragma once
// Tweens of a ColorTarget's colour: the whole colour, or only its alpha (a fade keeps whatever red,
// green and blue the target has at each step).

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace Lumo::Engine
{

class ColorTarget;

Tween TweenColor(ColorTarget& io_Target, const Color& i_To, float i_Duration,
                 TweenManager& io_Manager = Tweens());
Tween TweenAlpha(ColorTarget& io_Target, float i_To, float i_Duration, TweenManager& io_Manager = Tweens());

} // namespace Lumo::Engine
