#pragma once
// Encodes an RGBA image as PNG bytes. The encoder is deterministic: the same pixels always give
// the same bytes, so generated atlases can be compared with the committed ones.

#include "tools/spritegen/RgbaImage.h"

#include <string>

namespace Lumo::Tools
{

namespace PngEncoder
{
// Empty when the image cannot be encoded.
std::string Encode(const RgbaImage& i_Image);
} // namespace PngEncoder

} // namespace Lumo::Tools
