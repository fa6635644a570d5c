/*
 * Answers questions about a piece's extent and size from live scene nodes, with nothing cached, so
 * a moved corner or a changed scale shows at the next call. The extent comes from the corner
 * markers and the size from the size node's scale; setting the size does not write to the corners.
 */
#include "game/scenery/Ground.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace Lumo::Game::Scenery
{

float Ground::Extreme(const int i_Axis, const bool i_Largest) const
{
    // Starting from the piece's own position keeps the result finite when no corner is left. It
    // also counts as a point: a piece at x 10 with corners at -5 and 8 has a maximum of 10.
    float value = GetTransform().Position()[i_Axis];
    for (const Engine::Ref<Engine::Transform>& corner : m_Corners)
    {
        const Engine::Transform* const node = corner.Get();
        if (node == nullptr)
            continue;
        const float coordinate = node->Position()[i_Axis];
        value = i_Largest ? std::max(value, coordinate) : std::min(value, coordinate);
    }
    return value;
}

float Ground::MaxCornerX() const
{
    return Extreme(0, true);
}

float Ground::MinCornerX() const
{
    return Extreme(0, false);
}

float Ground::MaxCornerZ() const
{
    return Extreme(2, true);
}

float Ground::MinCornerZ() const
{
    return Extreme(2, false);
}

Engine::Transform& Ground::SizeNode() const
{
    Engine::Transform* const node = m_Size.Get();
    return node != nullptr ? *node : GetTransform();
}

float Ground::SizeX() const
{
    return SizeNode().LocalScale().x;
}

void Ground::SetSizeX(const float i_Size)
{
    // The whole scale is read and written back so that the other two axes keep their values.
    Engine::Transform& node = SizeNode();
    glm::vec3 scale = node.LocalScale();
    scale.x = i_Size;
    node.SetLocalScale(scale);
}

float Ground::SizeZ() const
{
    return SizeNode().LocalScale().z;
}

void Ground::SetSizeZ(const float i_Size)
{
    Engine::Transform& node = SizeNode();
    glm::vec3 scale = node.LocalScale();
    scale.z = i_Size;
    node.SetLocalScale(scale);
}

void Ground::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Renderer", m_Renderer);
    io_Reflector.Field("m_Size", m_Size);
    io_Reflector.Field("m_Corners", m_Corners);
}

} // namespace Lumo::Game::Scenery
