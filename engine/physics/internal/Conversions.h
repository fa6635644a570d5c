#pragma once
// Conversions between glm values and Bullet's. Both use the same rotation conventions, so
// nothing is mirrored on the way.

#include "engine/physics/internal/Bullet.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Lumo::Engine::PhysicsInternal
{

inline btVector3 ToBullet(glm::vec3 i_Value)
{
    return {i_Value.x, i_Value.y, i_Value.z};
}

inline btQuaternion ToBullet(glm::quat i_Value)
{
    return {i_Value.x, i_Value.y, i_Value.z, i_Value.w};
}

inline btTransform ToBullet(glm::vec3 i_Position, glm::quat i_Rotation)
{
    return btTransform(ToBullet(i_Rotation), ToBullet(i_Position));
}

inline glm::vec3 ToGlm(const btVector3& i_Value)
{
    return {i_Value.x(), i_Value.y(), i_Value.z()};
}

inline glm::quat ToGlm(const btQuaternion& i_Value)
{
    return {i_Value.w(), i_Value.x(), i_Value.y(), i_Value.z()};
}

} // namespace Lumo::Engine::PhysicsInternal
