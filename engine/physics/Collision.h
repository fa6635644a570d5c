#pragma once
// What a solid contact notice carries to a PhysicsReceiver: the other side of the contact and one
// point of it. Valid for the duration of the notice call.

#include <glm/vec3.hpp>

namespace Lumo::Engine
{

class Collider;
class Rigidbody;

struct Collision
{
    ::Lumo::Engine::Collider* Collider = nullptr;     // the other collider
    ::Lumo::Engine::Rigidbody* Rigidbody = nullptr;   // the other collider's attached body, or null
    ::Lumo::Engine::Collider* ThisCollider = nullptr; // the receiver's own collider in this contact
    glm::vec3 Point{0.0f};                            // a contact point in world space
    glm::vec3 Normal{0.0f}; // unit length, pointing from the other side toward this one
};

} // namespace Lumo::Engine
