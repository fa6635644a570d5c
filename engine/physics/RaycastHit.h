#pragma once
// One hit of a ray cast. The pointers name live components at the time of the query; keep a
// Ref<Collider> to hold on to one beyond the current call.

#include <glm/vec3.hpp>

namespace Lumo::Engine
{

class Collider;
class Rigidbody;

struct RaycastHit
{
    glm::vec3 Point{0.0f};
    glm::vec3 Normal{0.0f}; // unit length, facing the ray's origin side of the surface
    float Distance = 0.0f;  // from the ray's origin to Point
    ::Lumo::Engine::Collider* Collider = nullptr;
    ::Lumo::Engine::Rigidbody* Rigidbody =
        nullptr; // the collider's attached body, or null for a static collider
};

} // namespace Lumo::Engine
