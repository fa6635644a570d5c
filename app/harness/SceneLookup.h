#pragma once
// Finds an object of the scene by name or by a path from a root ("Canvas/Menu/Play"), inactive
// ones included, so that a script can tell a missing object from one that is switched off. The
// script player uses it; the scene's own Find sees active objects only.

#include <string_view>

namespace Lumo::Engine
{
class GameObject;
class Scene;
} // namespace Lumo::Engine

namespace Lumo::App::Sim
{

// The first match depth first in root and child order, or null.
Engine::GameObject* FindIncludingInactive(const Engine::Scene& i_Scene, std::string_view i_NameOrPath);

} // namespace Lumo::App::Sim
