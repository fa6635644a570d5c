#include "engine/render/Primitives.h"

#include "engine/math/MathUtils.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Lumo::Engine::Primitives
{
namespace
{

// Accumulates vertices and triangles of a primitive before they become a Mesh.
struct Builder
{
    std::vector<glm::vec3> Positions;
    std::vector<glm::vec3> Normals;
    std::vector<glm::vec2> Uvs;
    std::vector<std::uint32_t> Indices;

    std::uint32_t Add(glm::vec3 i_Position, glm::vec3 i_Normal, glm::vec2 i_Uv)
    {
        Positions.push_back(i_Position);
        Normals.push_back(i_Normal);
        Uvs.push_back(i_Uv);
        return static_cast<std::uint32_t>(Positions.size() - 1);
    }
    void Triangle(std::uint32_t i_A, std::uint32_t i_B, std::uint32_t i_C)
    {
        Indices.insert(Indices.end(), {i_A, i_B, i_C});
    }
    // Corners counter-clockwise as seen from the front.
    void Quad(std::uint32_t i_A, std::uint32_t i_B, std::uint32_t i_C, std::uint32_t i_D)
    {
        Triangle(i_A, i_B, i_C);
        Triangle(i_A, i_C, i_D);
    }

    Mesh Build(std::string i_Name)
    {
        Mesh mesh(std::move(i_Name));
        mesh.SetPositions(std::move(Positions));
        mesh.SetNormals(std::move(Normals));
        mesh.SetUvs(std::move(Uvs));
        mesh.SetIndices(std::move(Indices));
        return mesh;
    }
};

// One row of a shape turned around the y axis: its distance from the axis, its height, its normal in
// the (distance, height) plane and its texture row.
struct ProfileRow
{
    float Radius;
    float Y;
    glm::vec2 Normal;
    float V;
};

// Turns a profile (rows from top to bottom) around the y axis. Rows of radius 0 are poles: the band
// next to one is a fan of single triangles, and the pole gets one vertex per triangle (its texture
// column in the middle of the triangle's). Longitude 0 lies on +z and increases towards +x; with
// rows going down that makes each band's quads counter-clockwise seen from outside.
void Lathe(Builder& io_Builder, std::span<const ProfileRow> i_Rows, int i_Segments)
{
    const auto segments = static_cast<std::uint32_t>(i_Segments);
    std::vector<std::uint32_t> rowStarts;
    for (const ProfileRow& row : i_Rows)
    {
        rowStarts.push_back(static_cast<std::uint32_t>(io_Builder.Positions.size()));
        const bool pole = row.Radius == 0.0f;
        for (std::uint32_t i = 0; i <= segments - (pole ? 1 : 0); ++i)
        {
            const float u = (static_cast<float>(i) + (pole ? 0.5f : 0.0f)) / static_cast<float>(segments);
            const float angle = u * 2.0f * Math::Pi;
            const glm::vec3 around(std::sin(angle), 0.0f, std::cos(angle));
            const glm::vec3 normal = around * row.Normal.x + glm::vec3(0.0f, row.Normal.y, 0.0f);
            io_Builder.Add(around * row.Radius + glm::vec3(0.0f, row.Y, 0.0f), glm::normalize(normal),
                           {u, row.V});
        }
    }
    for (std::size_t j = 0; j + 1 < i_Rows.size(); ++j)
    {
        for (std::uint32_t i = 0; i < segments; ++i)
        {
            const std::uint32_t a = rowStarts[j] + i;
            const std::uint32_t d = rowStarts[j + 1] + i;
            if (i_Rows[j].Radius == 0.0f)
                io_Builder.Triangle(a, d + 1, d);
            else if (i_Rows[j + 1].Radius == 0.0f)
                io_Builder.Triangle(a, a + 1, d);
            else
                io_Builder.Quad(a, a + 1, d + 1, d);
        }
    }
}

// Rows of a half-sphere of the radius, from its pole down to its equator (or from the equator down
// to the bottom pole), raised by the offset; v runs over [i_V0, i_V1].
void AppendHemisphere(std::vector<ProfileRow>& io_Rows, float i_Radius, float i_Offset, int i_Rings,
                      bool i_Upper, float i_V0, float i_V1)
{
    for (int j = 0; j <= i_Rings; ++j)
    {
        const float t = static_cast<float>(j) / static_cast<float>(i_Rings);
        const float polar = (i_Upper ? t : 1.0f + t) * Math::Pi * 0.5f; // 0 at the top pole
        const float radial = j == (i_Upper ? 0 : i_Rings) ? 0.0f : std::sin(polar);
        io_Rows.push_back({i_Radius * radial,
                           i_Offset + i_Radius * std::cos(polar),
                           {radial, std::cos(polar)},
                           Math::LerpUnclamped(i_V0, i_V1, t)});
    }
}

} // namespace

Mesh Box(glm::vec3 i_Size)
{
    struct Face
    {
        glm::vec3 Normal;
        glm::vec3 Up; // the face's up as seen from outside; its right is cross(normal, up)
    };
    static constexpr Face faces[] = {{{1, 0, 0}, {0, 1, 0}}, {{-1, 0, 0}, {0, 1, 0}},
                                     {{0, 1, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, -1}},
                                     {{0, 0, 1}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}}};
    const glm::vec3 half = glm::abs(i_Size) * 0.5f;
    Builder builder;
    for (const Face& face : faces)
    {
        const glm::vec3 right = glm::cross(face.Normal, face.Up);
        const glm::vec3 center = face.Normal * glm::dot(glm::abs(face.Normal), half);
        const glm::vec3 r = right * glm::dot(glm::abs(right), half);
        const glm::vec3 u = face.Up * glm::dot(glm::abs(face.Up), half);
        const std::uint32_t a = builder.Add(center - r - u, face.Normal, {0, 0});
        const std::uint32_t b = builder.Add(center + r - u, face.Normal, {1, 0});
        const std::uint32_t c = builder.Add(center + r + u, face.Normal, {1, 1});
        const std::uint32_t d = builder.Add(center - r + u, face.Normal, {0, 1});
        builder.Quad(a, b, c, d);
    }
    return builder.Build("Box");
}

Mesh Sphere(float i_Radius, int i_Segments, int i_Rings)
{
    const int rings = std::max(i_Rings, 2);
    std::vector<ProfileRow> rows;
    for (int j = 0; j <= rings; ++j)
    {
        const float polar = static_cast<float>(j) / static_cast<float>(rings) * Math::Pi;
        const float radial = j == 0 || j == rings ? 0.0f : std::sin(polar);
        rows.push_back({i_Radius * radial,
                        i_Radius * std::cos(polar),
                        {radial, std::cos(polar)},
                        1.0f - static_cast<float>(j) / static_cast<float>(rings)});
    }
    Builder builder;
    Lathe(builder, rows, std::max(i_Segments, 3));
    return builder.Build("Sphere");
}

Mesh Capsule(float i_Radius, float i_Height, int i_Segments, int i_CapRings)
{
    const int capRings = std::max(i_CapRings, 1);
    const float height = std::max(i_Height, 2.0f * i_Radius);
    const float halfStraight = height * 0.5f - i_Radius;
    // Texture rows follow the length of the outline so that the texture does not stretch on the caps.
    const float capLength = i_Radius * Math::Pi * 0.5f;
    const float total = 2.0f * capLength + 2.0f * halfStraight;
    const float capV = total > 0.0f ? capLength / total : 0.5f;
    std::vector<ProfileRow> rows;
    AppendHemisphere(rows, i_Radius, halfStraight, capRings, true, 1.0f, 1.0f - capV);
    AppendHemisphere(rows, i_Radius, -halfStraight, capRings, false, capV, 0.0f);
    Builder builder;
    Lathe(builder, rows, std::max(i_Segments, 3));
    return builder.Build("Capsule");
}

Mesh Cylinder(float i_Radius, float i_Height, int i_Segments)
{
    const int segments = std::max(i_Segments, 3);
    const float top = i_Height * 0.5f;
    const ProfileRow topCap[] = {{0.0f, top, {0, 1}, 0.5f}, {i_Radius, top, {0, 1}, 1.0f}};
    const ProfileRow side[] = {{i_Radius, top, {1, 0}, 1.0f}, {i_Radius, -top, {1, 0}, 0.0f}};
    const ProfileRow bottomCap[] = {{i_Radius, -top, {0, -1}, 0.0f}, {0.0f, -top, {0, -1}, 0.5f}};
    Builder builder;
    Lathe(builder, topCap, segments);
    Lathe(builder, side, segments);
    Lathe(builder, bottomCap, segments);
    return builder.Build("Cylinder");
}

Mesh Plane(glm::vec2 i_Size, int i_Subdivisions)
{
    const int cells = std::max(i_Subdivisions, 1);
    const auto columns = static_cast<std::uint32_t>(cells + 1);
    Builder builder;
    for (int j = 0; j <= cells; ++j)
    {
        for (int i = 0; i <= cells; ++i)
        {
            const glm::vec2 uv(static_cast<float>(i) / static_cast<float>(cells),
                               static_cast<float>(j) / static_cast<float>(cells));
            builder.Add({(uv.x - 0.5f) * i_Size.x, 0.0f, (uv.y - 0.5f) * i_Size.y}, {0, 1, 0}, uv);
        }
    }
    // Seen from above, x runs to the right and z upwards, so i then j is counter-clockwise.
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(cells); ++j)
    {
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(cells); ++i)
        {
            const std::uint32_t a = j * columns + i;
            builder.Quad(a, a + 1, a + 1 + columns, a + columns);
        }
    }
    return builder.Build("Plane");
}

Mesh Quad(glm::vec2 i_Size)
{
    const glm::vec2 half = i_Size * 0.5f;
    const glm::vec3 normal(0, 0, -1);
    Builder builder;
    const std::uint32_t a = builder.Add({-half.x, -half.y, 0}, normal, {0, 0});
    const std::uint32_t b = builder.Add({half.x, -half.y, 0}, normal, {1, 0});
    const std::uint32_t c = builder.Add({half.x, half.y, 0}, normal, {1, 1});
    const std::uint32_t d = builder.Add({-half.x, half.y, 0}, normal, {0, 1});
    builder.Quad(a, b, c, d);
    return builder.Build("Quad");
}

Mesh Create(PrimitiveType i_Type)
{
    switch (i_Type)
    {
    case PrimitiveType::Box:
        return Box();
    case PrimitiveType::Sphere:
        return Sphere();
    case PrimitiveType::Capsule:
        return Capsule();
    case PrimitiveType::Cylinder:
        return Cylinder();
    case PrimitiveType::Plane:
        return Plane();
    case PrimitiveType::Quad:
        return Quad();
    }
    return Box();
}

} // namespace Lumo::Engine::Primitives
