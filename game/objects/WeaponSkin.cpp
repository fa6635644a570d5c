/*
 * Answers where a skin's bullets start and where the off hand grips, using a marker node for each
 * and the skin's own node when that marker is unset.
 */
#include "game/objects/WeaponSkin.h"

#include "engine/assets/Reflector.h"

namespace Lumo::Game::Objects
{

Engine::Transform& WeaponSkin::BulletCreateTransform() const
{
    return m_BulletCreatePosition ? *m_BulletCreatePosition : GetTransform();
}

glm::vec3 WeaponSkin::BulletCreatePosition() const
{
    // Going through BulletCreateTransform keeps the position and the transform on the same
    // fallback.
    return BulletCreateTransform().Position();
}

Engine::Transform& WeaponSkin::LeftHandPosition() const
{
    return m_LeftHandPosition ? *m_LeftHandPosition : GetTransform();
}

void WeaponSkin::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Icon", Icon);
    io_Reflector.Field("m_TypeSkin", m_TypeSkin);
    io_Reflector.Field("m_BulletCreatePosition", m_BulletCreatePosition);
    io_Reflector.Field("m_LeftHandPosition", m_LeftHandPosition);
}

} // namespace Lumo::Game::Objects
