#pragma once
// Hits a target the way the game does - a bullet entering its trigger - for scripts and tests:
// targets take damage from bullets only. The bullet is made for the hit (tagged as a bullet, with
// a body, a trigger collider and the damage), handed to the target's trigger notice, and removed.

namespace Lumo::Game::Objects
{
class TargetBase;
}

namespace Lumo::App::Sim
{

// Call between frames (never from a component's hook): the bullet is removed at once.
void ShootTarget(Game::Objects::TargetBase& io_Target, int i_Damage);

} // namespace Lumo::App::Sim
