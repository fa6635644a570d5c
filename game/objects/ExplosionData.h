#pragma once
// How loose pieces are released when something breaks apart: ragdoll bodies, target pieces,
// dropped props. Releasing a body wakes it, hands it to the simulation and parks it under the level
// root, so the pieces outlive the object they came from and go away with the level; a positive
// radius also throws them away from the blast centre.

#include "engine/core/Ref.h"
#include "game/objects/RangeValue.h"

#include <glm/vec3.hpp>
#include <span>

namespace Lumo::Engine
{
class Reflector;
class Rigidbody;
} // namespace Lumo::Engine

namespace Lumo::Game::Objects
{

struct ExplosionData
{
    RangeValue m_Force;        // strength of the push, drawn anew for each body
    float m_Radius = -1.0f;    // not positive: the bodies are released without a push
    float m_UpModiefer = 0.0f; // lifts the push direction, as the physics explosion force does

    // A radius and both force bounds above zero: the record describes a real push.
    bool IsRightValues() const;

    void Explosion(Engine::Rigidbody& io_Body, glm::vec3 i_Position) const;
    // Each existing body in order; empty entries are skipped.
    void Explosion(std::span<const Engine::Ref<Engine::Rigidbody>> i_Bodies, glm::vec3 i_Position) const;

    void Reflect(Engine::Reflector& io_Reflector);
};

} // namespace Lumo::Game::Objects
