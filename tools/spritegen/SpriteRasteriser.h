#pragma once
// Paints a sprite's shapes, in order, into an image of the sprite's canvas size. Coverage is
// analytic: each pixel takes the part of a one-pixel filter that lies inside the shape's signed
// distance, so edges are smooth at any size without supersampling. Compositing happens on
// premultiplied colours; the result is straight alpha, as the interface renderer blends it.

#include "tools/spritegen/RgbaImage.h"
#include "tools/spritegen/SpriteSource.h"

namespace Lumo::Tools
{

namespace SpriteRasteriser
{
RgbaImage Paint(const SpriteDefinition& i_Sprite);

// The share of the pixel (centred on the distance's point) that a shape covers.
float Coverage(float i_SignedDistance);
} // namespace SpriteRasteriser

} // namespace Lumo::Tools
