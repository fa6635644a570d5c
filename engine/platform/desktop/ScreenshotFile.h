#pragma once
// Saves pictures the player or a tool asked for (screenshots, off-screen renders) as PNG files
// without ever losing the file that was there: the picture goes to a temporary file beside the
// target, which is renamed over it only once complete.

#include "engine/render/gl/PngFile.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Lumo::Engine
{

// False, with one sentence naming the file in o_Problem, when the picture is malformed or cannot
// be written; the target is then as it was.
bool WriteScreenshot(const std::filesystem::path& i_File, const RgbaImage& i_Image, std::string& o_Problem);

// Nothing when a file could be written at this path (its folder exists and is writable, and the
// path is not a folder); else the one-sentence reason. Lets a long job fail before it starts.
std::optional<std::string> ProblemWritingTo(const std::filesystem::path& i_File);

} // namespace Lumo::Engine
