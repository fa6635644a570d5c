#pragma once
// The shape a collider describes, in its object's own space and before the object's scale: what
// the physics world builds its collision shape from. Each collider type fills in its own fields.

#include <glm/vec3.hpp>
#include <span>

namespace Lumo::Engine
{

enum class ColliderShape
{
    Box,
    Sphere,
    Capsule,
    ConvexHull
};

struct ColliderGeometry
{
    ColliderShape Shape = ColliderShape::Box;
    glm::vec3 Size{1.0f};              // box: edge lengths
    float Radius = 0.5f;               // sphere, capsule
    float Height = 2.0f;               // capsule: end to end, caps included
    int Axis = 1;                      // capsule: 0 x, 1 y, 2 z
    std::span<const glm::vec3> Points; // convex hull: the points it wraps
};

} // namespace Lumo::Engine
