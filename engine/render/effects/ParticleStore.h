#pragma once
// The live particles of one system, stored as parallel arrays of a fixed capacity: stepping walks
// each array in order, and nothing is allocated while particles are born and die (a dead particle
// takes the last one's place). Only a change of capacity allocates.

#include "engine/math/Color.h"

#include <cstddef>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace Lumo::Engine
{

struct ParticleStart
{
    glm::vec3 Position{0.0f};
    glm::vec3 Velocity{0.0f};
    float Lifetime = 1.0f;
    glm::vec2 Size{1.0f};
    glm::vec2 Turn{1.0f, 0.0f}; // cosine and sine of the turn about the view axis
    Color Tint = Color::White();
};

class ParticleStore
{
public:
    std::size_t Capacity() const { return m_Ages.size(); }
    // Keeps the first particles that fit.
    void SetCapacity(std::size_t i_Capacity);
    std::size_t Count() const { return m_Count; }
    bool Full() const { return m_Count == Capacity(); }

    // Adds a particle of age 0 and answers its index; nothing when full (answers Capacity()).
    std::size_t Add(const ParticleStart& i_Start);
    // The last particle takes the removed one's slot.
    void Remove(std::size_t i_Index);
    void Clear() { m_Count = 0; }

    std::span<glm::vec3> Positions() { return {m_Positions.data(), m_Count}; }
    std::span<const glm::vec3> Positions() const { return {m_Positions.data(), m_Count}; }
    std::span<glm::vec3> Velocities() { return {m_Velocities.data(), m_Count}; }
    std::span<const glm::vec3> Velocities() const { return {m_Velocities.data(), m_Count}; }
    std::span<float> Ages() { return {m_Ages.data(), m_Count}; }
    std::span<const float> Ages() const { return {m_Ages.data(), m_Count}; }
    std::span<const float> Lifetimes() const { return {m_Lifetimes.data(), m_Count}; }
    std::span<const glm::vec2> Sizes() const { return {m_Sizes.data(), m_Count}; }
    std::span<const glm::vec2> Turns() const { return {m_Turns.data(), m_Count}; }
    std::span<const Color> Tints() const { return {m_Tints.data(), m_Count}; }

private:
    std::vector<glm::vec3> m_Positions;
    std::vector<glm::vec3> m_Velocities;
    std::vector<float> m_Ages;
    std::vector<float> m_Lifetimes;
    std::vector<glm::vec2> m_Sizes;
    std::vector<glm::vec2> m_Turns; // kept as cosine and sine: drawing needs no trigonometry
    std::vector<Color> m_Tints;
    std::size_t m_Count = 0;
};

} // namespace Lumo::Engine
