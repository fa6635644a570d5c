#pragma once
// A primitive mesh described as data: the mesh asset format for shapes that need no modelling
// (assets/meshes/Barrel.json = {"Type": "Cylinder", "Radius": 0.4, "Height": 1.2, "Segments": 12}).
// Fields a shape does not use are ignored; see Primitives.h for the shapes.

#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

#include <cstdint>
#include <glm/vec3.hpp>

namespace Lumo::Engine
{

class Reflector;

struct PrimitiveShape
{
    PrimitiveType Type = PrimitiveType::Box;
    glm::vec3 Size{1.0f};                    // box: x y z; plane: x and z; quad: x and y
    float Radius = 0.5f;                     // sphere, capsule, cylinder
    float Height = 2.0f;                     // capsule (caps included), cylinder
    std::int32_t Segments = 24;              // around the axis of round shapes
    std::int32_t Rings = 16;                 // pole to pole of a sphere, both caps of a capsule together
    std::int32_t Subdivisions = 10;          // cells along each side of a plane
    NormalMode Normals = NormalMode::Smooth; // Flat gives the faceted low-poly look

    Mesh Build() const;
    // The sizes the shape uses must be positive and the counts within reason, or the load fails.
    void Reflect(Reflector& io_Reflector);
};

} // namespace Lumo::Engine
