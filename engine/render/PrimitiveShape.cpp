/*
 * Turns a shape described as data into a mesh and checks that description when it is read. Reflect
 * passes the fields to a Reflector and, when that Reflector writes them, rejects sizes and counts
 * out of range. Build then picks the generator for Type and hands it the fields that shape uses.
 * Build does no range checks of its own, so a shape filled in by code skips the limits in Reflect.
 */
#include "engine/render/PrimitiveShape.h"

#include "engine/assets/Reflector.h"

#include <glm/vec2.hpp>

namespace Lumo::Engine
{

Mesh PrimitiveShape::Build() const
{
    Mesh mesh = [this]
    {
        switch (Type)
        {
        case PrimitiveType::Box:
            return Primitives::Box(Size);
        case PrimitiveType::Sphere:
            return Primitives::Sphere(Radius, Segments, Rings);
        case PrimitiveType::Capsule:
            // Rings counts both caps together while Capsule takes rings per cap, so 16 gives 8
            // each. An odd count rounds down: 5 gives 2 each.
            return Primitives::Capsule(Radius, Height, Segments, Rings / 2);
        case PrimitiveType::Cylinder:
            return Primitives::Cylinder(Radius, Height, Segments);
        case PrimitiveType::Plane:
            return Primitives::Plane({Size.x, Size.z}, Subdivisions);
        case PrimitiveType::Quad:
            return Primitives::Quad({Size.x, Size.y});
        }
        // Reached only when Type holds a value outside the enumerators; it then builds a box.
        return Primitives::Box(Size);
    }();
    // Primitives come with exact smooth normals; only the faceted look needs recomputing.
    if (Normals == NormalMode::Flat)
        mesh.RecalculateNormals(NormalMode::Flat);
    return mesh;
}

void PrimitiveShape::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("Type", Type);
    io_Reflector.Field("Size", Size);
    io_Reflector.Field("Radius", Radius);
    io_Reflector.Field("Height", Height);
    io_Reflector.Field("Segments", Segments);
    io_Reflector.Field("Rings", Rings);
    io_Reflector.Field("Subdivisions", Subdivisions);
    io_Reflector.Field("Normals", Normals);
    // The checks below matter only after new values have arrived in the fields; a Reflector that
    // merely reads them stops here.
    if (!io_Reflector.Writes())
        return;
    const bool round =
        Type == PrimitiveType::Sphere || Type == PrimitiveType::Capsule || Type == PrimitiveType::Cylinder;
    // Only the axes the shape uses are tested, so a plane with Size (4, 0, 4) passes while a box
    // with the same Size fails.
    const bool sizeFits = Type == PrimitiveType::Plane  ? Size.x > 0.0f && Size.z > 0.0f
                          : Type == PrimitiveType::Quad ? Size.x > 0.0f && Size.y > 0.0f
                                                        : Size.x > 0.0f && Size.y > 0.0f && Size.z > 0.0f;
    if (!round && !sizeFits)
        io_Reflector.Fail("expected the axes of Size this shape uses to be above 0");
    // Written as a negated comparison so that NaN fails as well as zero and negative values.
    if (round && !(Radius > 0.0f && Height > 0.0f))
        io_Reflector.Fail("expected Radius and Height above 0");
    // The upper bounds keep a typing slip from building a mesh of millions of vertices.
    if (Segments < 3 || Segments > 256 || Rings < 2 || Rings > 256 || Subdivisions < 1 || Subdivisions > 256)
        io_Reflector.Fail("expected Segments in 3..256, Rings in 2..256 and Subdivisions in 1..256");
}

} // namespace Lumo::Engine
