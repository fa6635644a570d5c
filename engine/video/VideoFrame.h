#pragma once
// One decoded picture of a video: RGBA pixels, rows from the top, and the moment of the video at
// which it is due (seconds from the start of the file).

#include <cstdint>
#include <vector>

namespace Lumo::Engine
{

struct VideoFrame
{
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels; // Width x Height x 4 bytes
    double Time = 0.0;
};

} // namespace Lumo::Engine
