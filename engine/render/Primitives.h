#pragma once
// Procedural meshes for blockouts, scenery and the humanoid rig built from simple parts. All are
// centred on their origin, have outward normals, texture coordinates and counter-clockwise front
// faces (see Mesh.h); round shapes run along y. Default sizes: box 1 x 1 x 1, sphere of diameter 1,
// capsule and cylinder of diameter 1 and height 2, plane 10 x 10 in x-z facing +y, quad 1 x 1 in x-y
// facing -z (towards a camera that looks along +z at it).

#include "engine/render/Mesh.h"

namespace Lumo::Engine
{

enum class PrimitiveType
{
    Box,
    Sphere,
    Capsule,
    Cylinder,
    Plane,
    Quad
};
LUMO_ENUM_NAMES(PrimitiveType, Box, Sphere, Capsule, Cylinder, Plane, Quad)

namespace Primitives
{

Mesh Box(glm::vec3 i_Size = glm::vec3(1.0f));
// Segments go around the y axis, rings from pole to pole. Values below 3 segments or 2 rings are raised.
Mesh Sphere(float i_Radius = 0.5f, int i_Segments = 24, int i_Rings = 16);
// A cylinder capped by two half-spheres; the height includes the caps and is at least the diameter.
Mesh Capsule(float i_Radius = 0.5f, float i_Height = 2.0f, int i_Segments = 24, int i_CapRings = 8);
Mesh Cylinder(float i_Radius = 0.5f, float i_Height = 2.0f, int i_Segments = 24);
// Subdivided so that lighting and fog vary across a large ground piece.
Mesh Plane(glm::vec2 i_Size = glm::vec2(10.0f), int i_Subdivisions = 10);
Mesh Quad(glm::vec2 i_Size = glm::vec2(1.0f));

// The primitive at its default size.
Mesh Create(PrimitiveType i_Type);

} // namespace Primitives
} // namespace Lumo::Engine
