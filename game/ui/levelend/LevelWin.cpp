/*
 * Runs the base screen's start first, then settles any interrupted claim.
 */
#include "game/ui/levelend/LevelWin.h"

#include "game/managers/ClaimLedger.h"

namespace Lumo::Game::UI
{

void LevelWin::Start()
{
    MenuScreenBaseV2::Start();
    Managers::ClaimLedger::SettleInterrupted();
}

} // namespace Lumo::Game::UI
