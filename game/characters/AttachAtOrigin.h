#pragma once
// Puts an object under a node (a hand bone, a holster) at exactly the node's origin and turn: how
// characters hold their weapons and props.

#include "engine/core/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Lumo::Game::Characters
{

inline void AttachAtOrigin(Engine::Transform& io_Child, Engine::Transform& io_Node)
{
    io_Child.SetParent(&io_Node, false);
    io_Child.SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

} // namespace Lumo::Game::Characters
