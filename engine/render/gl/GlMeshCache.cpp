/*
 * Turns a Mesh into two sets of GPU buffers and hands them out until the mesh changes or dies. Get
 * finds the entry by address, checks owner and revision, and calls Upload when either differs.
 * Upload interleaves the full vertices, then calls UploadShape, which welds equal positions and
 * rewrites the indices to match. Both keep the triangle order and the number of indices, so the
 * one IndexCount serves either vertex array. Buffer names are made on the first upload and
 * refilled on later ones.
 */
#include "engine/render/gl/GlMeshCache.h"

#include "engine/core/BitCast.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/GlInstanceBuffer.h"
#include "engine/render/gl/GlShaders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Lumo::Engine
{

namespace
{

// One interleaved vertex, with sizeof as the stride. Colour takes four bytes where floats would
// take sixteen.
struct PackedVertex
{
    glm::vec3 Position;
    glm::vec3 Normal;
    std::array<std::uint8_t, 4> Color;
    glm::vec2 Uv;
};

// Clamping comes first, since a value above 1 would not fit the byte. Halves round up: 0.5 gives
// 127.5 and then 128.
std::uint8_t ToByte(float i_Channel)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(i_Channel, 0.0f, 1.0f) * 255.0f));
}

// Needs the target vertex array and vertex buffer bound, because the pointer call captures both.
// With i_Normalise, bytes 0 to 255 reach the shader as 0 to 1.
void Attribute(unsigned i_Location, GLint i_Size, GLenum i_Type, bool i_Normalise, std::size_t i_Offset)
{
    glEnableVertexAttribArray(i_Location);
    glVertexAttribPointer(i_Location, i_Size, i_Type, i_Normalise ? GL_TRUE : GL_FALSE, sizeof(PackedVertex),
                          reinterpret_cast<const void*>(i_Offset));
}

// Positions compared bit for bit: corners that faces share are written with the same numbers.
struct PositionBits
{
    // Comparing bits keeps equality and hash in agreement; as floats, 0.0 and -0.0 would be equal
    // yet hash differently. Here they count as two positions.
    std::array<std::uint32_t, 3> Bits;
    bool operator==(const PositionBits&) const = default;
};

struct PositionBitsHash
{
    std::size_t operator()(const PositionBits& i_Position) const
    {
        std::size_t hash = 0;
        // Multiplying before each addition makes the order of the coordinates matter, so (1, 2, 3)
        // and (3, 2, 1) do not collide merely by having the same sum.
        for (const std::uint32_t bits : i_Position.Bits)
            hash = hash * 0x9E3779B97F4A7C15ull + bits;
        return hash;
    }
};

} // namespace

// The returned pointer leads into the map. It survives later insertions, which do not move the
// elements of an unordered_map, but not a Sweep that erases its entry. The caller's shared_ptr
// keeps the mesh alive during the upload.
const GlMesh* GlMeshCache::Get(const std::shared_ptr<const Mesh>& i_Mesh)
{
    if (i_Mesh == nullptr || i_Mesh->IsEmpty())
        return nullptr;
    Entry& entry = m_Entries[i_Mesh.get()];
    // A different owner at the same address is a new mesh whose revision may collide with the old one.
    const bool sameMesh = entry.Owner.lock() == i_Mesh;
    // A new entry has no owner, so it fails sameMesh and is uploaded at once.
    if (!sameMesh || entry.Revision != i_Mesh->Revision() || !entry.Gpu.VertexArray)
    {
        entry.Owner = i_Mesh;
        entry.Revision = i_Mesh->Revision();
        Upload(*i_Mesh, entry.Gpu);
    }
    return &entry.Gpu;
}

void GlMeshCache::Sweep()
{
    std::erase_if(m_Entries, [](const auto& i_Entry) { return i_Entry.second.Owner.expired(); });
}

void GlMeshCache::Upload(const Mesh& i_Mesh, GlMesh& io_Gpu)
{
    const auto positions = i_Mesh.Positions();
    const auto normals = i_Mesh.Normals();
    const auto colors = i_Mesh.Colors();
    const auto uvs = i_Mesh.Uvs();
    std::vector<PackedVertex> vertices(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
    {
        PackedVertex& vertex = vertices[i];
        vertex.Position = positions[i];
        // Missing normals, colours or uvs get a default, but an array that is present is read at
        // every position's index and so must be at least as long as the positions.
        vertex.Normal = normals.empty() ? glm::vec3(0.0f) : normals[i];
        const Color color = colors.empty() ? Color::White() : colors[i];
        vertex.Color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
        vertex.Uv = uvs.empty() ? glm::vec2(0.0f) : uvs[i];
    }
    if (!io_Gpu.VertexArray)
    {
        io_Gpu.VertexArray = MakeGlVertexArray();
        io_Gpu.Vertices = MakeGlBuffer();
        io_Gpu.Indices = MakeGlBuffer();
    }
    glBindVertexArray(io_Gpu.VertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, io_Gpu.Vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(PackedVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    const auto indices = i_Mesh.Indices();
    // This binding is stored in the vertex array bound above, so it must happen before that array
    // is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, io_Gpu.Indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
    Attribute(GlShaders::PositionLocation, 3, GL_FLOAT, false, offsetof(PackedVertex, Position));
    Attribute(GlShaders::NormalLocation, 3, GL_FLOAT, false, offsetof(PackedVertex, Normal));
    Attribute(GlShaders::ColorLocation, 4, GL_UNSIGNED_BYTE, true, offsetof(PackedVertex, Color));
    Attribute(GlShaders::UvLocation, 2, GL_FLOAT, false, offsetof(PackedVertex, Uv));
    GlInstanceBuffer::EnableAttributes();
    glBindVertexArray(0);
    io_Gpu.IndexCount = static_cast<GLsizei>(indices.size());
    UploadShape(i_Mesh, io_Gpu);
}

// Positions A, B, A weld to A, B with remap 0, 1, 0, so a triangle list keeps its length and only
// its numbers change. A cube with 24 separate corners comes down to 8 positions and still has 36
// indices.
void GlMeshCache::UploadShape(const Mesh& i_Mesh, GlMesh& io_Gpu)
{
    const auto positions = i_Mesh.Positions();
    std::vector<glm::vec3> welded;
    std::vector<std::uint32_t> remap(positions.size());
    std::unordered_map<PositionBits, std::uint32_t, PositionBitsHash> seen;
    seen.reserve(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
    {
        const glm::vec3 at = positions[i];
        const PositionBits key{
            {BitCast<std::uint32_t>(at.x), BitCast<std::uint32_t>(at.y), BitCast<std::uint32_t>(at.z)}};
        // The candidate index is the next free slot in welded; try_emplace ignores it when the
        // position was seen before, and found then holds the earlier slot.
        const auto [found, added] = seen.try_emplace(key, static_cast<std::uint32_t>(welded.size()));
        if (added)
            welded.push_back(at);
        remap[i] = found->second;
    }
    const auto indices = i_Mesh.Indices();
    std::vector<std::uint32_t> shapeIndices(indices.size());
    // Each index must be below the number of positions, as remap is read without a range check.
    std::transform(indices.begin(), indices.end(), shapeIndices.begin(),
                   [&remap](const std::uint32_t i_Index) { return remap[i_Index]; });

    if (!io_Gpu.ShapeVertexArray)
    {
        io_Gpu.ShapeVertexArray = MakeGlVertexArray();
        io_Gpu.ShapePositions = MakeGlBuffer();
        io_Gpu.ShapeIndices = MakeGlBuffer();
    }
    glBindVertexArray(io_Gpu.ShapeVertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, io_Gpu.ShapePositions.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(welded.size() * sizeof(glm::vec3)), welded.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, io_Gpu.ShapeIndices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(shapeIndices.size() * sizeof(std::uint32_t)), shapeIndices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(GlShaders::PositionLocation);
    glVertexAttribPointer(GlShaders::PositionLocation, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    GlInstanceBuffer::EnableAttributes();
    glBindVertexArray(0);
}

} // namespace Lumo::Engine
