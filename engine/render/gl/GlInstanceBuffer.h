#pragma once
// Per-instance data for instanced mesh draws: each instance's model matrix and normal matrix,
// gathered for a pass, streamed into one buffer, then pointed at from the bound mesh's vertex
// array group by group. Drawing many objects that share mesh, material and program in one call
// is what keeps a street of hundreds of pieces cheap: on a software rasteriser every draw call
// costs setup work that the pieces themselves do not.

#include "engine/render/gl/GlObject.h"

#include <cstddef>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <vector>

namespace Lumo::Engine
{

class GlInstanceBuffer
{
public:
    GlInstanceBuffer();

    void Clear() { m_Instances.clear(); }
    // Returns the instance's index in this pass.
    std::size_t Add(const glm::mat4& i_Model);
    // For passes that light nothing (the model may then be singular, as a flattened one is): the
    // normal matrix's place carries a rectangle instead, its low corner in the first column and
    // its high corner in the second.
    std::size_t AddWithRectangle(const glm::mat4& i_Model, glm::vec2 i_Low, glm::vec2 i_High);
    std::size_t Count() const { return m_Instances.size(); }
    // Sends this pass's instances; call before the first BindFrom.
    void Upload();
    // Points the bound vertex array's instance attributes at instance i_First onwards.
    void BindFrom(std::size_t i_First) const;

    // Enables the instance attributes of a vertex array being set up (bound now).
    static void EnableAttributes();

private:
    struct Instance
    {
        glm::mat4 Model;
        glm::mat3 Normal;
    };

    GlBuffer m_Buffer;
    std::vector<Instance> m_Instances;
};

} // namespace Lumo::Engine
