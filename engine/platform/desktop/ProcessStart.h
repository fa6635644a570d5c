#pragma once
// How long ago the process started, as the kernel counts it, so that start-up timing includes
// what happens before main (loading libraries, static initialisers).

#include <optional>

namespace Lumo::Engine
{

// Seconds since the process started, to the kernel's clock tick (10 ms on most systems);
// nothing where the system cannot tell.
std::optional<double> SecondsSinceProcessStart();

} // namespace Lumo::Engine
