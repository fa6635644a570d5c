/*
 * Answers questions about a cover block from node transforms, reading them on each call, so moving
 * or scaling a node shows at once.
 */
#include "game/objects/Wall.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Transform.h"

namespace Lumo::Game::Objects
{

float Wall::CoverPositionZ() const
{
    const Engine::Transform* const cover = m_CoverPosition.Get();
    return (cover != nullptr ? *cover : GetTransform()).Position().z;
}

glm::vec3 Wall::Size() const
{
    const Engine::Transform* const size = m_Size.Get();
    // Zero height keeps IsHigh false for a wall without a size node.
    return size != nullptr ? size->LocalScale() : glm::vec3(0.0f);
}

void Wall::SetSize(const glm::vec3 i_Size)
{
    if (Engine::Transform* const size = m_Size.Get())
        size->SetLocalScale(i_Size);
}

bool Wall::IsRightPoint(const glm::vec3 i_Position) const
{
    // A wall at x 2 answers true for a point at x 3, and false at equal x.
    return GetTransform().Position().x < i_Position.x;
}

void Wall::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Size", m_Size);
    io_Reflector.Field("m_CoverPosition", m_CoverPosition);
}

} // namespace Lumo::Game::Objects
