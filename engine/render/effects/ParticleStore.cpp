/*
 * Keeps the live particles packed in the slots below the count, with one slot number meaning the
 * same particle in all arrays. An array added to the store must be handled in SetCapacity, Add and
 * Remove alike, or its values part from their particle.
 */
#include "engine/render/effects/ParticleStore.h"

#include <algorithm>

namespace Lumo::Engine
{

void ParticleStore::SetCapacity(std::size_t i_Capacity)
{
    m_Positions.resize(i_Capacity);
    m_Velocities.resize(i_Capacity);
    m_Ages.resize(i_Capacity);
    m_Lifetimes.resize(i_Capacity);
    m_Sizes.resize(i_Capacity);
    m_Turns.resize(i_Capacity);
    m_Tints.resize(i_Capacity);
    m_Count = std::min(m_Count, i_Capacity);
}

std::size_t ParticleStore::Add(const ParticleStart& i_Start)
{
    if (Full())
        return Capacity();
    const std::size_t index = m_Count++;
    m_Positions[index] = i_Start.Position;
    m_Velocities[index] = i_Start.Velocity;
    m_Ages[index] = 0.0f;
    m_Lifetimes[index] = i_Start.Lifetime;
    m_Sizes[index] = i_Start.Size;
    m_Turns[index] = i_Start.Turn;
    m_Tints[index] = i_Start.Tint;
    return index;
}

void ParticleStore::Remove(std::size_t i_Index)
{
    // Needs an index below the count; on an empty store the unsigned count would wrap round.
    const std::size_t last = --m_Count;
    if (i_Index == last)
        return;
    // Removing slot 1 of 4 moves slot 3 into it, so a loop walking upwards must visit slot 1
    // again.
    m_Positions[i_Index] = m_Positions[last];
    m_Velocities[i_Index] = m_Velocities[last];
    m_Ages[i_Index] = m_Ages[last];
    m_Lifetimes[i_Index] = m_Lifetimes[last];
    m_Sizes[i_Index] = m_Sizes[last];
    m_Turns[i_Index] = m_Turns[last];
    m_Tints[i_Index] = m_Tints[last];
}

} // namespace Lumo::Engine
