#pragma once
// `lumo shot`: boots the game headless in a fresh temporary data folder, runs it at the fixed frame
// time to the chosen moment (playing a script on the way), draws that frame off-screen through
// the scene renderer with the interface on top, and writes it as a PNG file.

#include "app/shot/ShotOptions.h"

#include <string>

namespace Lumo::App::Sim
{

enum class ShotOutcome
{
    Written,
    // This machine cannot make an off-screen OpenGL surface; nothing was run.
    NoOffscreenSurface,
    Failed
};

struct ShotResult
{
    ShotOutcome Outcome = ShotOutcome::Failed;
    std::string Problem; // one sentence, unless written
};

ShotResult RunShot(const ShotOptions& i_Options);

} // namespace Lumo::App::Sim
