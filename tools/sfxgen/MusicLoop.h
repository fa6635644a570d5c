#pragma once
// The game's music: eight bars of a bright tune in C major at 150 beats a minute (12.8 s, mono,
// 22.05 kHz). Every note and drum is rendered on its own and wrapped around the end of the loop,
// so the tails of the last bar ring into the first and the loop joins without a seam.

#include "tools/sfxgen/Sound.h"

namespace Lumo::Tools::SfxGen
{

Sound MusicLoop();

} // namespace Lumo::Tools::SfxGen
