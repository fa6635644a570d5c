#pragma once
// Moves past a level's end as a player does, through the level-end screens and the pointer input:
// a won level is claimed on the level-complete screen (the plain claim, or the video claim with the
// multiplier arrow), a lost one is restarted from the level-failed screen's restart button, which
// declines a revive on offer. The --levels runner uses it after every level; a screen that cannot
// move the game on fails the run instead of being stepped around.

#include <cstdint>
#include <string>

namespace Lumo::App::Sim
{

class SimSession;

// Taps the claim until the game has reset for the next level; o_Claimed is the reward claimed.
bool ClaimWinByTap(SimSession& io_Session, bool i_TakeVideo, std::int32_t& o_Claimed, std::string& o_Problem);
// Taps the failed screen's restart until the game has reset.
bool RestartLossByTap(SimSession& io_Session, std::string& o_Problem);

} // namespace Lumo::App::Sim
