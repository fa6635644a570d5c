#pragma once
// Ends a run cleanly on SIGINT or SIGTERM. The handler only records the signal; the run's frame loop
// (SimSession) asks between frames and unwinds like any failed run, so the preferences store is
// checkpointed and closed and a temporary data folder is removed; `lumo` then exits with 128 plus
// the signal's number (130, 143). A second signal ends the process at once.

#include <string_view>

namespace Lumo::Engine::StopSignals
{

// Catches SIGINT and SIGTERM from now on (once for each signal).
void Install();
// The signal received since Install or Reset, or 0.
int Received();
// Forgets a received signal (tests).
void Reset();
// "SIGINT", "SIGTERM", or "a signal".
std::string_view Name(int i_Signal);

} // namespace Lumo::Engine::StopSignals
