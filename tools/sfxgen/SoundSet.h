#pragma once
// Every sound the game ships, and writing them all as WAV files into a folder (assets/audio/ of
// the repository is filled this way; a test regenerates the set and compares the bytes).

#include "tools/sfxgen/Sound.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Lumo::Tools::SfxGen
{

std::vector<Sound> AllSounds();
// Writes <Name>.wav for each sound; false with o_Error naming the file that failed.
bool WriteSoundSet(const std::filesystem::path& i_Folder, std::string& o_Error);

} // namespace Lumo::Tools::SfxGen
