#pragma once
// Clips everything below its object to its rectangle's area on screen (the slot machine's reels,
// scrolling strips). Nested masks clip to the common part. The mask's own graphic, if any, is not
// clipped by itself. Clipping is by the screen-aligned bounds of the rectangle, so a rotated mask
// clips to the box around it.

#include "engine/core/Component.h"

namespace Lumo::Engine
{

class Reflector;

class RectMask final : public Component
{
public:
    // A mask has no settings of its own.
    void Reflect(Reflector&) {}

private:
    void Awake() override;
};

} // namespace Lumo::Engine
