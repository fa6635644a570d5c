#pragma once
// Marks the node whose forward direction is a gun's shot direction. The weapon moves it onto the
// muzzle of the skin it shows, so aim rays and shots start where the barrel ends.

#include "engine/core/Component.h"

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Objects
{

class WeaponAimRay : public Engine::Component
{
public:
    glm::vec3 Direction() const { return GetTransform().Forward(); }

    void Reflect(Engine::Reflector&) {}
};

} // namespace Lumo::Game::Objects
