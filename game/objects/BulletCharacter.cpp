/*
 * Adds a shooter and optional homing to the plain bullet. Init and SetAutoAim fill in the state
 * after the spawn; Update then only rotates the transform, and the base class's FixedUpdate turns
 * that rotation into movement. The shooter kept by Init decides the hit sound and goes into the
 * damage record that the base class requests on a character hit.
 */
#include "game/objects/BulletCharacter.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Rotation.h"

namespace Lumo::Game::Objects
{

void BulletCharacter::AutoAimData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("LerpPower", LerpPower);
    io_Reflector.Field("Character", Character);
    io_Reflector.Field("Offset", Offset);
}

void BulletCharacter::Init(Characters::CharacterBase* const i_CharacterKiller, const int i_Damage,
                           const float i_Velocity, const bool i_IsCanShootToGround)
{
    m_CharacterKiller = i_CharacterKiller;
    // Without a shooter the side the bullet already has is kept.
    if (i_CharacterKiller != nullptr)
        m_CharacterType = i_CharacterKiller->TypeCharacter();
    m_Damage = i_Damage;
    m_IsCanShootToGround = i_IsCanShootToGround;
    if (i_Velocity > 0.0f)
        m_Velocity = i_Velocity;
}

void BulletCharacter::SetAutoAim(Characters::CharacterBase* const i_CharacterEnemy, const glm::vec3 i_Offset)
{
    m_AutoAimData.Character = i_CharacterEnemy;
    m_AutoAimData.Offset = i_Offset;
}

bool BulletCharacter::SoundHitWork() const
{
    const Characters::CharacterBase* const shooter = m_CharacterKiller.Get();
    return shooter != nullptr && shooter->IsMainPlayer();
}

Characters::CharacterBase::DamageData BulletCharacter::getDamageData() const
{
    Characters::CharacterBase::DamageData data;
    // The headshot flag is not set here; Bullet::hitCharacter adds it to the returned record.
    data.Character = m_CharacterKiller;
    return data;
}

void BulletCharacter::Update()
{
    const Characters::CharacterBase* const target = m_AutoAimData.Character.Get();
    // Returning early leaves the last rotation in place, so the bullet goes on in the direction it
    // had reached.
    if (target == nullptr || target->IsDie())
        return;
    Engine::Transform& transform = GetTransform();
    const glm::vec3 toTarget =
        target->GetTransform().Position() + m_AutoAimData.Offset - transform.Position();
    // With LerpPower 4 and a frame of 0.02 s the bullet turns by a factor of 0.08. The clamp
    // matters from 0.25 s a frame on, where the factor would pass 1 and overshoot the target.
    const float t = Engine::Math::Clamp01(m_AutoAimData.LerpPower * Engine::Time::DeltaTime());
    transform.SetRotation(Engine::Math::NLerp(transform.Rotation(), Engine::Math::LookRotation(toTarget), t));
}

void BulletCharacter::Reflect(Engine::Reflector& io_Reflector)
{
    Bullet::Reflect(io_Reflector);
    io_Reflector.Field("m_AutoAimData", m_AutoAimData);
    io_Reflector.Field("m_CharacterKiller", m_CharacterKiller);
}

} // namespace Lumo::Game::Objects
