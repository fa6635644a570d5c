#pragma once
// Whether a level template can be played at all: a level that loads may still have no player, no
// path to run, no control point to continue from, or enemies that no path point wakes (the level
// could never be won). `lumo validate` runs it over every level it checks.

#include <string>
#include <vector>

namespace Lumo::Engine
{
class GameObject;
}

namespace Lumo::Game::Managers
{

// One sentence per reason the level cannot be played (empty when it can), checked on the level's
// root object (the one holding the LevelObject) without running it.
std::vector<std::string> LevelPlayabilityProblems(const Engine::GameObject& i_LevelRoot);

} // namespace Lumo::Game::Managers
