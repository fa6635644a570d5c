#pragma once
// Anything with a colour that tweens may drive: images, texts, canvas groups (alpha only in effect),
// materials. A class takes part by implementing these three calls; the tween library never needs
// to know the concrete type. The owner handle bounds the target's life: tweens check it before
// every step, so a destroyed image is never touched.

#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace Lumo::Engine
{

class ColorTarget
{
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& i_Color) = 0;
    // The scene object this colour lives in (usually the component itself); also the key under
    // which kill-by-target finds the colour's tweens.
    virtual ObjectHandle ColorOwner() const = 0;

protected:
    ColorTarget() = default;
    ColorTarget(const ColorTarget&) = default;
    ColorTarget& operator=(const ColorTarget&) = default;
    ~ColorTarget() = default;
};

} // namespace Lumo::Engine
