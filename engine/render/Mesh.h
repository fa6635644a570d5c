#pragma once
// Triangle geometry for the renderers (colliders take their own point lists: ConvexMeshCollider): vertex
// positions with optional normals, colours and texture coordinates, 32-bit indices and a box around the
// vertices. A mesh is a shared resource held through std::shared_ptr, never a scene object.
//
// Winding: a triangle (a, b, c) is front-facing when, seen from its front with x to the right and y
// up (the world's own axes, z pointing away from the viewer), a -> b -> c runs counter-clockwise.
// Because the world's axes are left-handed, its outward normal is cross(c - a, b - a) (FaceNormal).
//
// The mesh always holds together: every attribute array is empty or as long as the positions, every
// index names a vertex, and the index count is a multiple of three. Setters that would break this
// refuse with an error logged; set positions first, then the other attributes and the indices.

#include "engine/assets/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/render/Bounds.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <string>
#include <vector>

namespace Lumo::Engine
{

enum class NormalMode
{
    Smooth, // vertices keep their sharing; each gets the area-weighted mean of its triangles' normals
    Flat    // every triangle gets vertices of its own carrying its face normal (vertices are split)
};
LUMO_ENUM_NAMES(NormalMode, Smooth, Flat)

class Mesh
{
public:
    Mesh() = default;
    explicit Mesh(std::string i_Name) : m_Name(std::move(i_Name)) {}

    const std::string& Name() const { return m_Name; }
    void SetName(std::string i_Name) { m_Name = std::move(i_Name); }

    std::span<const glm::vec3> Positions() const { return m_Positions; }
    std::span<const glm::vec3> Normals() const { return m_Normals; }
    std::span<const Color> Colors() const { return m_Colors; }
    std::span<const glm::vec2> Uvs() const { return m_Uvs; }
    std::span<const std::uint32_t> Indices() const { return m_Indices; }

    std::size_t VertexCount() const { return m_Positions.size(); }
    std::size_t TriangleCount() const { return m_Indices.size() / 3; }
    bool IsEmpty() const { return m_Indices.empty(); }

    // Replaces the positions and recomputes the bounds. A different vertex count drops the other
    // attributes and the indices, which no longer fit.
    void SetPositions(std::vector<glm::vec3> i_Positions);
    // Each refuses (false, error logged) an array that is neither empty nor one value per vertex.
    bool SetNormals(std::vector<glm::vec3> i_Normals);
    bool SetColors(std::vector<Color> i_Colors);
    bool SetUvs(std::vector<glm::vec2> i_Uvs);
    // Refuses (false, error logged) a count that is not a multiple of three or an index past the vertices.
    bool SetIndices(std::vector<std::uint32_t> i_Indices);
    // In-place access for per-frame changes (texture scrolling); an empty span when the mesh has none.
    std::span<glm::vec2> EditUvs();

    void RecalculateNormals(NormalMode i_Mode = NormalMode::Smooth);
    void Clear();

    // Box around the positions in the mesh's own space, kept current by SetPositions.
    const Bounds& GetBounds() const { return m_Bounds; }

    // Grows by one on every change, so a renderer knows when to upload the mesh again.
    std::uint64_t Revision() const { return m_Revision; }

    // Unnormalised outward normal of the front face of triangle (a, b, c); its length is twice the area.
    static glm::vec3 FaceNormal(glm::vec3 i_A, glm::vec3 i_B, glm::vec3 i_C);

private:
    template <typename T>
    bool SetAttribute(std::vector<T>& o_Attribute, std::vector<T> i_Values, const char* i_What);
    void SplitVerticesPerTriangle();

    std::string m_Name;
    std::vector<glm::vec3> m_Positions;
    std::vector<glm::vec3> m_Normals;
    std::vector<Color> m_Colors;
    std::vector<glm::vec2> m_Uvs;
    std::vector<std::uint32_t> m_Indices;
    Bounds m_Bounds;
    std::uint64_t m_Revision = 0;
};

} // namespace Lumo::Engine
