/*
 * Merges the visible meshes below a root into one mesh in the root's space. It first gathers each
 * part with its matrix, then totals the sizes so the output arrays can be allocated once, and
 * finally copies part after part, shifting the indices by the number of vertices already written.
 * Normals and winding get separate treatment because scaling and mirroring affect them differently
 * from positions.
 */
#include "engine/render/MeshBaker.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace Lumo::Engine
{
namespace
{

// One mesh to merge, with the matrix from its own space to the root's; the shared pointer keeps
// the mesh alive during the bake.
struct Part
{
    std::shared_ptr<const Mesh> Source;
    glm::mat4 ToRoot;
};

std::vector<Part> VisibleParts(const Transform& i_Root)
{
    std::vector<Part> parts;
    const glm::mat4 worldToRoot = i_Root.WorldToLocalMatrix();
    for (const MeshFilter* filter : i_Root.GetGameObject().GetComponentsInChildren<MeshFilter>())
    {
        const MeshRenderer* renderer = filter->GetComponent<MeshRenderer>();
        std::shared_ptr<const Mesh> mesh = filter->SharedMesh();
        // An empty mesh here is one without indices, so vertices that form no triangle are not
        // baked.
        if (!mesh || mesh->IsEmpty() || renderer == nullptr || !renderer->IsEnabled())
            continue;
        // Read from right to left: part space to world, then world to root. The root's own part
        // thus gets the identity, up to rounding.
        parts.push_back({std::move(mesh), worldToRoot * filter->GetTransform().LocalToWorldMatrix()});
    }
    return parts;
}

// Carries normals through a matrix like the inverse transpose does, but stays defined when a scale of
// zero flattens the part: the cofactor matrix is the inverse transpose times the determinant.
glm::mat3 NormalMatrix(const glm::mat3& i_Matrix)
{
    // A scale of (2,1,1) gives the diagonal (1,2,2), which is the inverse transpose (0.5,1,1)
    // times 2; SafeNormalize removes the factor.
    const glm::mat3 cofactor(glm::cross(i_Matrix[1], i_Matrix[2]), glm::cross(i_Matrix[2], i_Matrix[0]),
                             glm::cross(i_Matrix[0], i_Matrix[1]));
    // A negative determinant would turn the normals inwards, so the sign is taken back out.
    return glm::determinant(i_Matrix) < 0.0f ? -cofactor : cofactor;
}

// The zero case does occur: with an x scale of 0 the cofactor matrix sends a normal along y to
// zero, and dividing by that length would give NaN.
glm::vec3 SafeNormalize(glm::vec3 i_Vector)
{
    const float length = glm::length(i_Vector);
    return length > 0.0f ? i_Vector / length : glm::vec3(0.0f, 1.0f, 0.0f);
}

} // namespace

Mesh BakeMeshHierarchy(const Transform& i_Root)
{
    const std::vector<Part> parts = VisibleParts(i_Root);
    bool anyColors = false;
    bool anyUvs = false;
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    for (const Part& part : parts)
    {
        anyColors = anyColors || !part.Source->Colors().empty();
        anyUvs = anyUvs || !part.Source->Uvs().empty();
        vertexCount += part.Source->VertexCount();
        indexCount += part.Source->Indices().size();
    }

    std::vector<glm::vec3> positions(vertexCount);
    std::vector<glm::vec3> normals(vertexCount);
    // When no part has the attribute the array stays empty, which the mesh's setter accepts as
    // absent.
    std::vector<Color> colors(anyColors ? vertexCount : 0, Color::White());
    std::vector<glm::vec2> uvs(anyUvs ? vertexCount : 0, glm::vec2(0.0f));
    std::vector<std::uint32_t> indices;
    indices.reserve(indexCount);

    std::size_t first = 0;
    for (const Part& part : parts)
    {
        const Mesh& source = *part.Source;
        // Declared outside the branch because sourceNormals may point into it until the end of
        // this pass.
        Mesh withNormals;
        std::span<const glm::vec3> sourceNormals = source.Normals();
        if (sourceNormals.empty())
        {
            // Computed on a copy, since the source mesh is shared and const.
            withNormals = source;
            withNormals.RecalculateNormals(NormalMode::Smooth);
            sourceNormals = withNormals.Normals();
        }
        const std::span<const glm::vec3> sourcePositions = source.Positions();
        const glm::mat3 normalMatrix = NormalMatrix(glm::mat3(part.ToRoot));
        for (std::size_t v = 0; v < sourcePositions.size(); ++v)
        {
            positions[first + v] = glm::vec3(part.ToRoot * glm::vec4(sourcePositions[v], 1.0f));
            normals[first + v] = SafeNormalize(normalMatrix * sourceNormals[v]);
        }
        // Parts without colours or texture coordinates keep the fill values.
        const auto at = static_cast<std::ptrdiff_t>(first);
        if (!source.Colors().empty())
            std::copy(source.Colors().begin(), source.Colors().end(), colors.begin() + at);
        if (!source.Uvs().empty())
            std::copy(source.Uvs().begin(), source.Uvs().end(), uvs.begin() + at);

        // A mirroring pose turns the faces inside out unless their corners swap order.
        const bool mirrored = glm::determinant(glm::mat3(part.ToRoot)) < 0.0f;
        const auto offset = static_cast<std::uint32_t>(first);
        const std::span<const std::uint32_t> sourceIndices = source.Indices();
        for (std::size_t t = 0; t < sourceIndices.size(); t += 3)
        {
            // With 8 vertices already written, triangle 0 1 2 becomes 8 9 10, or 8 10 9 when
            // mirrored.
            indices.push_back(offset + sourceIndices[t]);
            indices.push_back(offset + sourceIndices[mirrored ? t + 2 : t + 1]);
            indices.push_back(offset + sourceIndices[mirrored ? t + 1 : t + 2]);
        }
        first += sourcePositions.size();
    }

    Mesh baked(i_Root.GetGameObject().Name() + " (Baked)");
    // Positions go first: the other setters check their lengths and indices against them.
    baked.SetPositions(std::move(positions));
    baked.SetNormals(std::move(normals));
    baked.SetColors(std::move(colors));
    baked.SetUvs(std::move(uvs));
    baked.SetIndices(std::move(indices));
    return baked;
}

} // namespace Lumo::Engine
