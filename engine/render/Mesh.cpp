/*
 * Stores triangle geometry and keeps its arrays consistent with each other. Setters check the
 * incoming array against the current positions before moving it in, so a refused call changes
 * neither the data nor the revision. Normals are either given or computed from positions and
 * indices, and the flat mode first rebuilds the vertices so that no two triangles share one.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"
#include "engine/math/Rotation.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Lumo::Engine
{

glm::vec3 Mesh::FaceNormal(glm::vec3 i_A, glm::vec3 i_B, glm::vec3 i_C)
{
    // With a (0,0,0), b (1,0,0) and c (0,1,0) this is (0,0,-1), towards the viewer; its length 1
    // is twice the area of 0.5.
    return glm::cross(i_C - i_A, i_B - i_A);
}

void Mesh::SetPositions(std::vector<glm::vec3> i_Positions)
{
    // With an unchanged count the normals stay too, and describe the old shape until they are set
    // or recalculated.
    if (i_Positions.size() != m_Positions.size())
    {
        m_Normals.clear();
        m_Colors.clear();
        m_Uvs.clear();
        m_Indices.clear();
    }
    m_Positions = std::move(i_Positions);
    m_Bounds = Bounds::Around(m_Positions);
    ++m_Revision;
}

template <typename T>
bool Mesh::SetAttribute(std::vector<T>& o_Attribute, std::vector<T> i_Values, const char* i_What)
{
    // An empty array passes and removes the attribute.
    if (!i_Values.empty() && i_Values.size() != m_Positions.size())
    {
        Log::Error("Mesh '{}': {} {} given for {} vertices; the {} are left as they were.", m_Name,
                   i_Values.size(), i_What, m_Positions.size(), i_What);
        return false;
    }
    o_Attribute = std::move(i_Values);
    ++m_Revision;
    return true;
}

bool Mesh::SetNormals(std::vector<glm::vec3> i_Normals)
{
    return SetAttribute(m_Normals, std::move(i_Normals), "normals");
}

bool Mesh::SetColors(std::vector<Color> i_Colors)
{
    return SetAttribute(m_Colors, std::move(i_Colors), "colours");
}

bool Mesh::SetUvs(std::vector<glm::vec2> i_Uvs)
{
    return SetAttribute(m_Uvs, std::move(i_Uvs), "texture coordinates");
}

bool Mesh::SetIndices(std::vector<std::uint32_t> i_Indices)
{
    if (i_Indices.size() % 3 != 0)
    {
        Log::Error("Mesh '{}': {} indices do not make whole triangles; the indices are left as they were.",
                   m_Name, i_Indices.size());
        return false;
    }
    // One pass for the largest index keeps the check cheap for big meshes; the search for the
    // culprit only runs when there is one.
    if (!i_Indices.empty() && *std::max_element(i_Indices.begin(), i_Indices.end()) >= m_Positions.size())
    {
        // With 4 vertices and indices 0 1 2 2 3 4, the message names index 5 (counted from zero)
        // and vertex 4.
        const auto bad =
            std::find_if(i_Indices.begin(), i_Indices.end(),
                         [this](std::uint32_t i_Index) { return i_Index >= m_Positions.size(); });
        Log::Error("Mesh '{}': index {} names vertex {} of {}; the indices are left as they were.", m_Name,
                   bad - i_Indices.begin(), *bad, m_Positions.size());
        return false;
    }
    m_Indices = std::move(i_Indices);
    ++m_Revision;
    return true;
}

std::span<glm::vec2> Mesh::EditUvs()
{
    // The revision grows when the span is handed out, not when it is written to, so each round of
    // edits needs a new call for renderers to notice it.
    ++m_Revision;
    return m_Uvs;
}

// Gives each index a vertex of its own: a quad of 4 vertices and 6 indices ends with 6 vertices
// and indices 0 to 5. Vertices that no index names are dropped. The old normals are not split and
// the revision is not raised; RecalculateNormals, the caller, does both jobs afterwards.
void Mesh::SplitVerticesPerTriangle()
{
    std::vector<glm::vec3> positions;
    std::vector<Color> colors;
    std::vector<glm::vec2> uvs;
    positions.reserve(m_Indices.size());
    colors.reserve(m_Colors.empty() ? 0 : m_Indices.size());
    uvs.reserve(m_Uvs.empty() ? 0 : m_Indices.size());
    for (const std::uint32_t index : m_Indices)
    {
        positions.push_back(m_Positions[index]);
        if (!m_Colors.empty())
            colors.push_back(m_Colors[index]);
        if (!m_Uvs.empty())
            uvs.push_back(m_Uvs[index]);
    }
    m_Positions = std::move(positions);
    m_Colors = std::move(colors);
    m_Uvs = std::move(uvs);
    // Renumbering has to wait until the loop above has used the old indices.
    for (std::uint32_t i = 0; i < m_Indices.size(); ++i)
        m_Indices[i] = i;
    m_Bounds = Bounds::Around(m_Positions);
}

void Mesh::RecalculateNormals(NormalMode i_Mode)
{
    if (i_Mode == NormalMode::Flat)
        SplitVerticesPerTriangle();
    // Sized after the split, which may have changed the vertex count.
    std::vector<glm::vec3> sums(m_Positions.size(), glm::vec3(0.0f));
    for (std::size_t t = 0; t + 2 < m_Indices.size(); t += 3)
    {
        const std::uint32_t a = m_Indices[t];
        const std::uint32_t b = m_Indices[t + 1];
        const std::uint32_t c = m_Indices[t + 2];
        const glm::vec3 face = FaceNormal(m_Positions[a], m_Positions[b], m_Positions[c]);
        // The face normal is added unnormalised, so a triangle of area 2 weighs four times as much
        // as one of area 0.5.
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    // A vertex with no triangle area around it has no direction of its own; up keeps it finite.
    for (glm::vec3& normal : sums)
        normal = glm::length(normal) > 0.0f ? glm::normalize(normal) : Math::Up;
    m_Normals = std::move(sums);
    ++m_Revision;
}

void Mesh::Clear()
{
    m_Positions.clear();
    m_Normals.clear();
    m_Colors.clear();
    m_Uvs.clear();
    m_Indices.clear();
    m_Bounds = {};
    // The count goes on rather than restarting, so a cleared mesh still reads as changed.
    ++m_Revision;
}

} // namespace Lumo::Engine
