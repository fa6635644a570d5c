#pragma once
// One generated sound: the file name it is written under and its mono samples in -1..1.

#include <cstdint>
#include <string>
#include <vector>

namespace Lumo::Tools::SfxGen
{

struct Sound
{
    std::string Name; // "GunShot" is written as GunShot.wav
    std::uint32_t SampleRate = 44100;
    std::vector<float> Samples;
};

} // namespace Lumo::Tools::SfxGen
