#pragma once
// The serial numbers that tell run-time bitmaps apart in the renderer's texture caches: each call
// answers a number never answered before in this run.

#include <cstdint>

namespace Lumo::Engine
{

std::uint64_t NextBitmapSerial();

} // namespace Lumo::Engine
