#pragma once
// The bots' free slot-machine pull between levels: while the main menu waits for the level's tap
// and a free pull is ready, open the machine with its main-menu button, pull the lever, claim a
// prize if one is won and leave, all by taps through the pointer input, as a player would.

#include <string>

namespace Lumo::App::Sim
{

class SimSession;

// Nothing happens while no free pull is ready or the scene has no slot machine; false with a
// sentence when the machine did not let the bot pull and leave within a minute of game time.
bool UseFreeSlotPull(SimSession& io_Session, std::string& o_Problem);

} // namespace Lumo::App::Sim
