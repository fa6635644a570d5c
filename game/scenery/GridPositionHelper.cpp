/*
 * Rounds in the node's local space, so the grid moves and turns with the node.
 */
#include "game/scenery/GridPositionHelper.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Lumo::Game::Scenery
{

void GridPositionHelper::SnapChildren()
{
    // With cells of 5, 7.4 goes to 5, 7.6 to 10 and -7.5 to -10, since halves round away from
    // zero. The size test also prevents a division by zero.
    const auto snap = [this](const float i_Value)
    { return m_CellSize > 0.0f ? std::round(i_Value / m_CellSize) * m_CellSize : i_Value; };
    const Engine::Transform& node = GetTransform();
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
    {
        Engine::Transform& child = node.Child(i);
        const glm::vec3 position = child.LocalPosition();
        child.SetLocalPosition({snap(position.x), 0.0f, snap(position.z)});
    }
}

void GridPositionHelper::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_CellSize", m_CellSize);
}

} // namespace Lumo::Game::Scenery
