#pragma once
// Helpers shared by the render tests: geometric checks that look at a mesh as a surface
// (orientation, closure, enclosed volume) rather than at its arrays, so they catch faults whichever
// code built the mesh, and a guard that gives the process-wide screen a size for one test.

#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"

#include <cmath>
#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <tuple>

namespace Lumo::Engine::Tests
{

// Sets the screen size for the guard's lifetime, then restores the default.
class ScreenSizeGuard
{
public:
    ScreenSizeGuard(int i_Width, int i_Height) { Screen::SetSize(i_Width, i_Height); }
    ~ScreenSizeGuard() { Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight); }
    ScreenSizeGuard(const ScreenSizeGuard&) = delete;
    ScreenSizeGuard& operator=(const ScreenSizeGuard&) = delete;
};

inline void ExpectNear(glm::vec3 i_Actual, glm::vec3 i_Expected, float i_Tolerance = 1e-4f)
{
    EXPECT_NEAR(i_Actual.x, i_Expected.x, i_Tolerance);
    EXPECT_NEAR(i_Actual.y, i_Expected.y, i_Tolerance);
    EXPECT_NEAR(i_Actual.z, i_Expected.z, i_Tolerance);
}

// Volume enclosed by a closed surface, positive when the fronts of its faces point outwards.
inline float SignedVolume(const Mesh& i_Mesh)
{
    const auto positions = i_Mesh.Positions();
    const auto indices = i_Mesh.Indices();
    float volume = 0.0f;
    for (std::size_t t = 0; t < indices.size(); t += 3)
    {
        const glm::vec3 a = positions[indices[t]];
        volume += glm::dot(a, Mesh::FaceNormal(a, positions[indices[t + 1]], positions[indices[t + 2]]));
    }
    return volume / 6.0f;
}

// Triangles (of visible size) whose front does not face the way their vertex normals point.
inline int TrianglesFacingAgainstNormals(const Mesh& i_Mesh)
{
    const auto positions = i_Mesh.Positions();
    const auto normals = i_Mesh.Normals();
    const auto indices = i_Mesh.Indices();
    int wrong = 0;
    for (std::size_t t = 0; t < indices.size(); t += 3)
    {
        const glm::vec3 face =
            Mesh::FaceNormal(positions[indices[t]], positions[indices[t + 1]], positions[indices[t + 2]]);
        if (glm::length(face) < 1e-7f)
            continue;
        const glm::vec3 vertexNormals =
            normals[indices[t]] + normals[indices[t + 1]] + normals[indices[t + 2]];
        if (glm::dot(face, vertexNormals) <= 0.0f)
            ++wrong;
    }
    return wrong;
}

// "" when the surface is closed and consistently wound: with vertices at the same place taken as
// one, every edge is used once in each direction. Otherwise the first offending edge.
inline std::string OpenOrInconsistentEdge(const Mesh& i_Mesh)
{
    using Key = std::tuple<long, long, long>;
    const auto key = [](glm::vec3 i_P) {
        return Key{std::lround(i_P.x * 1e4f), std::lround(i_P.y * 1e4f), std::lround(i_P.z * 1e4f)};
    };
    const auto positions = i_Mesh.Positions();
    const auto indices = i_Mesh.Indices();
    std::map<std::pair<Key, Key>, int> directedEdges;
    for (std::size_t t = 0; t < indices.size(); t += 3)
    {
        for (int corner = 0; corner < 3; ++corner)
        {
            const Key from = key(positions[indices[t + corner]]);
            const Key to = key(positions[indices[t + (corner + 1) % 3]]);
            if (from != to) // the collapsed edge of a pole triangle
                ++directedEdges[{from, to}];
        }
    }
    for (const auto& [edge, count] : directedEdges)
    {
        const auto reverse = directedEdges.find({edge.second, edge.first});
        if (count != 1 || reverse == directedEdges.end() || reverse->second != 1)
            return fmt::format("edge ({}, {}, {}) -> ({}, {}, {}) used {} times, reversed {} times",
                               std::get<0>(edge.first), std::get<1>(edge.first), std::get<2>(edge.first),
                               std::get<0>(edge.second), std::get<1>(edge.second), std::get<2>(edge.second),
                               count, reverse == directedEdges.end() ? 0 : reverse->second);
    }
    return {};
}

} // namespace Lumo::Engine::Tests
