#pragma once
// `lumo play`: the game in a window. Boots the persistent scene as `lumo sim` does, but in the
// player's own data folder, steps it with the real frame times of the desktop loop and draws every
// frame through the scene renderer with the interface on top. Focus loss or minimising pauses the
// game and checkpoints the preferences store; closing the window quits cleanly.

#include "app/play/PlayOptions.h"

#include <functional>
#include <string>
#include <string_view>

namespace Lumo::App::Sim
{

enum class PlayOutcome
{
    Quit, // the player closed the window
    NoDisplay,
    Failed
};

struct PlayResult
{
    PlayOutcome Outcome = PlayOutcome::Failed;
    std::string Problem; // one sentence, unless the player quit
};

// Start-up timing and other notes for --verbose go to i_Verbose (may be empty).
PlayResult RunPlay(const PlayOptions& i_Options, const std::function<void(std::string_view)>& i_Verbose);

} // namespace Lumo::App::Sim
