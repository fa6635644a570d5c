#pragma once
// An axis-aligned box given by its centre and half-size. Meshes keep one around their vertices in
// their own space; renderers turn it into world space for culling and for scenery that needs the
// extent of a piece.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <span>

namespace Lumo::Engine
{

struct Bounds
{
    glm::vec3 Center{0.0f};
    glm::vec3 Extents{0.0f}; // half the size on each axis, never negative

    static Bounds FromMinMax(glm::vec3 i_Min, glm::vec3 i_Max);
    // The smallest box around the points; an empty box at the origin when there are none.
    static Bounds Around(std::span<const glm::vec3> i_Points);

    glm::vec3 Min() const { return Center - Extents; }
    glm::vec3 Max() const { return Center + Extents; }
    glm::vec3 Size() const { return Extents * 2.0f; }

    void Encapsulate(glm::vec3 i_Point);
    void Encapsulate(const Bounds& i_Other);
    // Boundary points count as inside.
    bool Contains(glm::vec3 i_Point) const;
    // The axis-aligned box around this box carried through the matrix (its eight corners).
    Bounds Transformed(const glm::mat4& i_Matrix) const;

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

} // namespace Lumo::Engine
