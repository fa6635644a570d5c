#pragma once
// GPU copies of meshes: one vertex array with interleaved vertex and index buffers per Mesh, and
// one of its bare shape (positions only, corners shared wherever faces meet, for passes that need
// no normals: a faceted mesh repeats every corner for each face, which would make a software
// rasteriser shade each one anew), uploaded on first use and again whenever the mesh's revision moves.
// Entries are keyed by the mesh's address but remember it weakly, so a mesh that has died (or a new one at a
// reused address) is never drawn from stale buffers, and Sweep releases the buffers of dead meshes.

#include "engine/render/gl/GlObject.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Lumo::Engine
{

class Mesh;

struct GlMesh
{
    GlVertexArray VertexArray;
    GlBuffer Vertices;
    GlBuffer Indices;
    GLsizei IndexCount = 0;

    GlVertexArray ShapeVertexArray; // the same triangles over welded positions
    GlBuffer ShapePositions;
    GlBuffer ShapeIndices;
};

class GlMeshCache
{
public:
    // Null for an empty mesh (nothing to draw).
    const GlMesh* Get(const std::shared_ptr<const Mesh>& i_Mesh);
    // Drops the buffers of meshes that no longer exist.
    void Sweep();
    std::size_t Count() const { return m_Entries.size(); }

private:
    struct Entry
    {
        std::weak_ptr<const Mesh> Owner;
        std::uint64_t Revision = 0;
        GlMesh Gpu;
    };

    static void Upload(const Mesh& i_Mesh, GlMesh& io_Gpu);
    static void UploadShape(const Mesh& i_Mesh, GlMesh& io_Gpu);

    std::unordered_map<const Mesh*, Entry> m_Entries;
};

} // namespace Lumo::Engine
