/*
 * Copies the target's world position in LateUpdate, so moves made during Update show in the same
 * frame; without a target the object stays put.
 */
#include "game/scenery/FollowPosition.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Transform.h"

namespace Lumo::Game::Scenery
{

void FollowPosition::LateUpdate()
{
    if (const Engine::Transform* const follow = m_Follow.Get())
        GetTransform().SetPosition(follow->Position());
}

void FollowPosition::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Follow", m_Follow);
}

} // namespace Lumo::Game::Scenery
