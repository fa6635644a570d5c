#pragma once
// Turns collider geometry under an object's scale into Bullet shapes, and answers the questions
// the world asks of the same measures (volume, nearest point), so shapes and queries agree.
// Measures are kept above a tiny minimum so that a collider scaled to zero stays a valid shape.

#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/internal/Bullet.h"

#include <glm/vec3.hpp>
#include <memory>

namespace Lumo::Engine::PhysicsInternal
{

// The geometry's measures under a scale (absolute per axis).
struct ScaledMeasures
{
    glm::vec3 HalfExtents{0.5f}; // box
    float Radius = 0.5f;         // sphere, capsule
    float HalfSegment = 0.0f;    // capsule: half the distance between the caps' centres
};

ScaledMeasures Measure(const ColliderGeometry& i_Geometry, glm::vec3 i_Scale);

struct BuiltShape
{
    std::unique_ptr<btCollisionShape> Shape;
    // Where the shape's own origin sits in the collider's frame: the middle of a hull's volume
    // (Bullet takes a shape's origin as its centre of mass), the frame's origin otherwise.
    glm::vec3 Center{0.0f};
    // The space it takes, to weigh the colliders of a body when placing its centre of mass.
    float Volume = 0.0f;
};

BuiltShape BuildShape(const ColliderGeometry& i_Geometry, glm::vec3 i_Scale);

// The nearest point of the shape to a point, both in the shape's own frame (its centre at the
// origin, the object's axes); the point itself when it lies inside.
glm::vec3 ClosestPointInShape(const ColliderGeometry& i_Geometry, glm::vec3 i_Scale, glm::vec3 i_Point);

} // namespace Lumo::Engine::PhysicsInternal
