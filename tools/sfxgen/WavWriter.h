#pragma once
// Encodes a generated sound as a 16-bit mono PCM WAV file, the one format the game's clips use.

#include "tools/sfxgen/Sound.h"

#include <filesystem>
#include <string>

namespace Lumo::Tools::SfxGen
{

// The file's bytes: a 44-byte header and the samples, rounded to the nearest 16-bit step.
std::string EncodeWav(const Sound& i_Sound);
// Writes the bytes; false (with o_Error naming the file) when the file cannot be written.
bool WriteWav(const Sound& i_Sound, const std::filesystem::path& i_File, std::string& o_Error);

} // namespace Lumo::Tools::SfxGen
