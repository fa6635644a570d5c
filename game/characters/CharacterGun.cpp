/*
 * Closes on a target and then shoots at it on a timer, all driven from Update. In the Run state
 * each frame moves and re-tests the range; startAttack switches to Attack and loads the two AIData
 * timers, which shoot reloads for each round. The held weapon follows the skin: UpdateSkin parents
 * it to the character before the change, and skinUpdatedFinish puts it in the new hand. Without a
 * target, startRun and startAttack fall back to goIdle and Update does nothing.
 */
#include "game/characters/CharacterGun.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Reflector.h"
#include "engine/core/Time.h"
#include "game/characters/AttachAtOrigin.h"
#include "game/characters/EnemyConfig.h"
#include "game/characters/SkinBase.h"
#include "game/characters/animators/AnimatorIK.h"
#include "game/characters/animators/GameConstants.h"
#include "game/data/CharactersData.h"
#include "game/objects/BulletCharacter.h"
#include "game/objects/WeaponBase.h"

namespace Lumo::Game::Characters
{

namespace
{
using Parameters = OrvaneSDKSlim::GameConstants::eAnimatorGunParameters;

std::string_view Name(const Parameters i_Parameter)
{
    return OrvaneSDKSlim::GameConstants::Name(i_Parameter);
}
} // namespace

float CharacterGun::AIData::DistanceToAttack(const Data::CharacterGunData& i_Config)
{
    // Keeping the drawn value matters because Update tests the range on every running frame: a
    // fresh draw per call would make the threshold jump about.
    if (m_DistanceToAttack < 0.0f)
        m_DistanceToAttack = i_Config.m_DistanceToAttack.Value();
    return m_DistanceToAttack;
}

float CharacterGun::AIData::DistanceToAttackSqr(const Data::CharacterGunData& i_Config)
{
    const float distance = DistanceToAttack(i_Config);
    return distance * distance;
}

float CharacterGun::AIData::FirstDelayToShoot(const Data::CharacterGunData& i_Config)
{
    if (m_FirstDelayToShoot < 0.0f)
        m_FirstDelayToShoot = i_Config.m_FirstDelayToShoot.Value();
    return m_FirstDelayToShoot;
}

std::int32_t CharacterGun::AIData::FireRate(const Data::CharacterGunData& i_Config) const
{
    // Nothing is stored here, unlike in the two getters above, so each shot reads the configured
    // rate afresh. With no override and a configured rate of 120, DelayToShootNext gives 60 / 120
    // = 0.5 seconds.
    return m_FireRate < 0 ? i_Config.m_FireRate : m_FireRate;
}

float CharacterGun::AIData::DelayToShootNext(const Data::CharacterGunData& i_Config) const
{
    return 60.0f / static_cast<float>(FireRate(i_Config));
}

void CharacterGun::AIData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_DistanceToAttack", m_DistanceToAttack);
    io_Reflector.Field("m_FirstDelayToShoot", m_FirstDelayToShoot);
    io_Reflector.Field("m_FireRate", m_FireRate);
}

void CharacterGun::startRun()
{
    if (!m_Enemy)
    {
        goIdle();
        return;
    }
    if (distanceToTargetSqr() < m_AIData.DistanceToAttackSqr(GunData()))
    {
        startAttack();
        return;
    }
    beginRunning();
}

void CharacterGun::startAttack()
{
    if (!m_Enemy)
    {
        goIdle();
        return;
    }
    m_State = eState::Attack;
    if (Engine::Animator* const animator = m_Animator())
    {
        animator->SetBool(Name(Parameters::Run), false);
        animator->SetBool(Name(Parameters::Aim), true);
    }
    m_AIData.DelayToShoot = m_AIData.FirstDelayToShoot(GunData());
    m_AIData.DelayToShootNow = 0.0f;
}

void CharacterGun::goIdle()
{
    CharacterEnemyBase::goIdle();
    if (Engine::Animator* const animator = m_Animator())
        animator->SetBool(Name(Parameters::Aim), false);
}

void CharacterGun::Update()
{
    CharacterBase* const target = m_Enemy.Get();
    if (target == nullptr)
        return;
    if (m_State == eState::Attack)
    {
        m_AIData.DelayToShootNow += Engine::Time::DeltaTime();
        // shoot sets the counter back to zero, so at most one bullet leaves per frame and time
        // beyond the delay is dropped, not carried over.
        if (m_AIData.DelayToShootNow > m_AIData.DelayToShoot)
            shoot();
    }
    else if (m_State == eState::Run)
    {
        moveTowards(target->GetTransform().Position(), Velocity() * Engine::Time::DeltaTime());
        // Tested after the step, so the attack begins in the very frame that enters the range; its
        // timer starts counting in the next one.
        if (distanceToTargetSqr() < m_AIData.DistanceToAttackSqr(GunData()))
            startAttack();
    }
    turnToTarget();
}

void CharacterGun::shoot()
{
    const Data::CharacterGunData& config = GunData();
    // The count and the timer move on before the weapon is checked, so without a weapon the shot
    // is skipped and the next try waits a full interval instead of coming every frame.
    ++m_BulletCreate;
    m_AIData.DelayToShoot = m_AIData.DelayToShootNext(config);
    m_AIData.DelayToShootNow = 0.0f;
    Objects::WeaponBase* const weapon = m_Wapon.Get();
    CharacterBase* const target = m_Enemy.Get();
    if (weapon == nullptr || target == nullptr)
        return;
    const glm::vec3 offset(0.0f, k_TargetHeight, 0.0f);
    // With a BulletId of 3, bullets 1 and 2 fly straight and bullet 3 is the first to home, since
    // the count was already raised above.
    const bool straight = m_BulletCreate < config.AutoAim.BulletId;
    Objects::BulletCharacter* const bullet = weapon->ShootByTarget(
        this, target->GetTransform().Position() + offset, config.BulletVelocity, straight);
    if (bullet != nullptr && !straight)
        bullet->SetAutoAim(target, offset);
}

void CharacterGun::levelContinueCallback()
{
    CharacterEnemyBase::levelContinueCallback();
    m_BulletCreate = 0;
}

void CharacterGun::UpdateSkin(const std::string& i_SkinName)
{
    if (Objects::WeaponBase* const weapon = m_Wapon.Get())
        weapon->GetTransform().SetParent(&GetTransform());
    CharacterEnemyBase::UpdateSkin(i_SkinName);
}

void CharacterGun::skinUpdatedFinish()
{
    CharacterEnemyBase::skinUpdatedFinish();
    SkinBase* const skin = Skin();
    Objects::WeaponBase* const weapon = m_Wapon.Get();
    if (skin == nullptr || weapon == nullptr)
        return;
    // Done after the base call because the hand comes from the new skin. The left hand then
    // follows the weapon's grip by position only.
    AttachAtOrigin(weapon->GetTransform(), skin->PistolRight());
    if (Animators::AnimatorIK* const ik = m_AnimatorData.AnimatorIK.Get())
        ik->EnableIK(0, Engine::AvatarIKGoal::LeftHand, &weapon->LeftHand(), k_LeftHandFadeTime,
                     Engine::Ease::OutSine, Animators::AnimatorIK::eTypeTransform::Position);
}

void CharacterGun::killed(const glm::vec3 i_HitPosition, const glm::vec3 i_Direction,
                          const DamageData& i_DamagerData)
{
    if (Objects::WeaponBase* const weapon = m_Wapon.Get())
        weapon->StartRagdoll(i_HitPosition);
    CharacterEnemyBase::killed(i_HitPosition, i_Direction, i_DamagerData);
}

void CharacterGun::Reflect(Engine::Reflector& io_Reflector)
{
    CharacterEnemyBase::Reflect(io_Reflector);
    io_Reflector.Field("m_Wapon", m_Wapon);
    io_Reflector.Field("m_AIData", m_AIData);
}

} // namespace Lumo::Game::Characters
