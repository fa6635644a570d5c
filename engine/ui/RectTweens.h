#pragma once
// Tweens of an interface rectangle: its anchored position (menu slides, the coin counter) and its
// size delta (growing icons). Scale and rotation live on the Transform: use the Transform tweens.
// Each tween is tied to the rectangle: it stops once the rectangle has gone, and
// KillTarget(rect.Handle()) finds it.

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <glm/vec2.hpp>

namespace Lumo::Engine
{

class RectTransform;

Tween TweenAnchoredPosition(RectTransform& io_Rect, glm::vec2 i_To, float i_Duration,
                            TweenManager& io_Manager = Tweens());
Tween TweenSizeDelta(RectTransform& io_Rect, glm::vec2 i_To, float i_Duration,
                     TweenManager& io_Manager = Tweens());

} // namespace Lumo::Engine
