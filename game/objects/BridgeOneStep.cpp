/*
 * Stores nothing of its own: a plank's size is read from and written to the transform, so anything
 * else that scales the plank changes it too.
 */
#include "game/objects/BridgeOneStep.h"

#include "engine/core/Transform.h"

namespace Lumo::Game::Objects
{

float BridgeOneStep::SizeX() const
{
    return GetTransform().LocalScale().x;
}

float BridgeOneStep::SizeY() const
{
    return GetTransform().LocalScale().y;
}

float BridgeOneStep::SizeZ() const
{
    return GetTransform().LocalScale().z;
}

void BridgeOneStep::SetSize(const float i_X, const float i_Y, const float i_Z)
{
    GetTransform().SetLocalScale(glm::vec3(i_X, i_Y, i_Z));
}

} // namespace Lumo::Game::Objects
