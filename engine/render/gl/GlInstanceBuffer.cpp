/*
 * Gathers matrices on the CPU, copies them to the GPU in one go and aims a vertex array's
 * per-instance attributes at a chosen stretch of them. A pass adds its instances first, uploads
 * once, then for each group binds the mesh's vertex array and calls BindFrom with the index an Add
 * call returned. Instances added after an upload reach the buffer only with the next one.
 */
#include "engine/render/gl/GlInstanceBuffer.h"

#include "engine/render/gl/GlShaders.h"

#include <glm/matrix.hpp>

namespace Lumo::Engine
{

GlInstanceBuffer::GlInstanceBuffer() : m_Buffer(MakeGlBuffer()) {}

std::size_t GlInstanceBuffer::Add(const glm::mat4& i_Model)
{
    // Normals need the inverse transpose so that non-uniform scale keeps them perpendicular.
    m_Instances.push_back({i_Model, glm::transpose(glm::inverse(glm::mat3(i_Model)))});
    return m_Instances.size() - 1;
}

std::size_t GlInstanceBuffer::AddWithRectangle(const glm::mat4& i_Model, const glm::vec2 i_Low,
                                               const glm::vec2 i_High)
{
    m_Instances.push_back(
        {i_Model, glm::mat3(glm::vec3(i_Low, 0.0f), glm::vec3(i_High, 0.0f), glm::vec3(0.0f))});
    return m_Instances.size() - 1;
}

void GlInstanceBuffer::Upload()
{
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer.Name());
    const auto bytes = static_cast<GLsizeiptr>(m_Instances.size() * sizeof(Instance));
    // Orphaning lets the driver keep drawing the previous pass from the old storage.
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, m_Instances.data());
}

void GlInstanceBuffer::BindFrom(std::size_t i_First) const
{
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer.Name());
    // A core 3.3 instanced draw cannot start at a later instance, so the pointers themselves move.
    // With 64 bytes of model and 36 of normal matrix an instance takes 100, so i_First 3 puts the
    // model at byte 300 and the normal matrix at 364.
    const std::size_t base = i_First * sizeof(Instance);
    for (unsigned column = 0; column < 4; ++column)
        glVertexAttribPointer(
            GlShaders::InstanceModelLocation + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
            reinterpret_cast<const void*>(base + offsetof(Instance, Model) + column * sizeof(glm::vec4)));
    for (unsigned column = 0; column < 3; ++column)
        glVertexAttribPointer(
            GlShaders::InstanceNormalLocation + column, 3, GL_FLOAT, GL_FALSE, sizeof(Instance),
            reinterpret_cast<const void*>(base + offsetof(Instance, Normal) + column * sizeof(glm::vec3)));
}

void GlInstanceBuffer::EnableAttributes()
{
    for (unsigned column = 0; column < 4; ++column)
    {
        glEnableVertexAttribArray(GlShaders::InstanceModelLocation + column);
        // Divisor 1 steps the attribute once per instance; 0 would step it per vertex and give
        // each corner another instance's matrix.
        glVertexAttribDivisor(GlShaders::InstanceModelLocation + column, 1);
    }
    for (unsigned column = 0; column < 3; ++column)
    {
        glEnableVertexAttribArray(GlShaders::InstanceNormalLocation + column);
        glVertexAttribDivisor(GlShaders::InstanceNormalLocation + column, 1);
    }
}

} // namespace Lumo::Engine
