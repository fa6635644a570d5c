#pragma once
// A car wheel that can break off: the visible wheel is swapped for its loose body, which the
// explosion throws into the level.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

namespace Lumo::Engine
{
class Reflector;
class Rigidbody;
} // namespace Lumo::Engine

namespace Lumo::Game::Objects
{

struct ExplosionData;

class Wheel : public Engine::Component
{
public:
    // Releases the loose body with the explosion, then switches the wheel's own object off.
    void Explosion(const ExplosionData& i_Explosion, glm::vec3 i_Position);

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    Engine::Ref<Engine::Rigidbody> m_Body;
};

} // namespace Lumo::Game::Objects
