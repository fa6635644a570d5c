/*
 * Moves an enemy between waiting, running and standing, and gives subclasses the steps to turn,
 * move and measure distance. ActivateAI sets the target and hands a waiting enemy to the virtual
 * startRun, where a subclass begins its approach. A failed level or a continue returns it to
 * waiting, the only state from which ActivateAI starts it again.
 */
#include "game/characters/CharacterEnemyBase.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Reflector.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Rotation.h"
#include "game/characters/CharacterConfig.h"
#include "game/characters/EnemyConfig.h"
#include "game/characters/SkinBase.h"
#include "game/characters/animators/GameConstants.h"
#include "game/data/CharactersData.h"

#include <glm/geometric.hpp>

namespace Lumo::Game::Characters
{

namespace
{
CharacterBase* MainPlayer(const Engine::Scene& i_Scene)
{
    // The first match wins; with none, ActivateAI is left without a target and starts nothing.
    for (CharacterBase* const character : i_Scene.FindObjectsOfType<CharacterBase>())
        if (character->IsMainPlayer())
            return character;
    return nullptr;
}
} // namespace

void CharacterEnemyBase::ActivateAI(CharacterBase* const i_Character)
{
    // The target is replaced even when the enemy is already awake; only the start of the run
    // depends on the waiting state.
    m_Enemy = i_Character != nullptr ? i_Character : MainPlayer(GetScene());
    if (m_Enemy && m_State == eState::WaitAI)
        startRun();
}

void CharacterEnemyBase::beginRunning()
{
    using Parameters = OrvaneSDKSlim::GameConstants::eAnimatorEnemyParameters;
    m_State = eState::Run;
    if (Engine::Animator* const animator = m_Animator())
    {
        animator->SetBool(OrvaneSDKSlim::GameConstants::Name(Parameters::Run), true);
        // Velocity is read once here, so a later change of speed shows in the animation only after
        // another call.
        animator->SetFloat(OrvaneSDKSlim::GameConstants::Name(Parameters::RunVelocity),
                           m_RunAnimationData.Blend(Velocity()));
    }
}

void CharacterEnemyBase::goIdle()
{
    using Parameters = OrvaneSDKSlim::GameConstants::eAnimatorEnemyParameters;
    m_State = eState::Idle;
    if (Engine::Animator* const animator = m_Animator())
        animator->SetBool(OrvaneSDKSlim::GameConstants::Name(Parameters::Run), false);
}

void CharacterEnemyBase::resetToWait()
{
    if (m_State == eState::WaitAI)
        return;
    // goIdle is virtual and sets the Idle state, so WaitAI has to be assigned after it; in the
    // other order ActivateAI would no longer wake the enemy.
    goIdle();
    m_State = eState::WaitAI;
}

void CharacterEnemyBase::Start()
{
    CharacterBase::Start();
    // Taken once, as the pose that levelContinueCallback restores.
    m_SpawnPosition = GetTransform().Position();
    m_SpawnRotation = GetTransform().Rotation();
    UpdateColor();
}

void CharacterEnemyBase::skinUpdatedFinish()
{
    CharacterBase::skinUpdatedFinish();
    // The colour was set on the previous skin, so the new one needs painting again.
    UpdateColor();
}

void CharacterEnemyBase::UpdateColor()
{
    if (SkinBase* const skin = Skin())
        skin->SetColor(EnemyColor(EnemyType()));
}

float CharacterEnemyBase::RunAnimationData::Blend(const float i_Velocity) const
{
    // With the default speeds 1.5 and 4.0, a velocity of 3.0 gives 1.5 / 2.5 = 0.6.
    return Engine::Math::InverseLerp(m_WalkVelocity, m_RunVelocity, i_Velocity);
}

void CharacterEnemyBase::RunAnimationData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_WalkVelocity", m_WalkVelocity);
    io_Reflector.Field("m_RunVelocity", m_RunVelocity);
}

void CharacterEnemyBase::turnToTarget()
{
    const CharacterBase* const target = m_Enemy.Get();
    if (target == nullptr)
        return;
    Engine::Transform& transform = GetTransform();
    glm::vec3 direction = target->GetTransform().Position() - transform.Position();
    // Dropping the height keeps the enemy upright when the target stands higher or lower.
    direction.y = 0.0f;
    // A rate of 10 over a 0.05 s frame turns half of the way; over 0.2 s it would give 2, and the
    // clamp stops it at the target's direction. The default rate of 0 doesn't turn at all.
    const float t = Engine::Math::Clamp01(m_LerpRotation * Engine::Time::DeltaTime());
    transform.SetRotation(
        Engine::Math::NLerp(transform.Rotation(), Engine::Math::LookRotation(direction), t));
}

void CharacterEnemyBase::moveTowards(const glm::vec3 i_Point, const float i_Distance)
{
    Engine::Transform& transform = GetTransform();
    // The distance is the step for this call, not a speed, and height counts, so a higher point
    // also lifts the enemy.
    transform.SetPosition(Engine::Math::MoveTowards(transform.Position(), i_Point, i_Distance));
}

float CharacterEnemyBase::distanceToTargetSqr() const
{
    const CharacterBase* const target = m_Enemy.Get();
    // Zero reads as touching the target, so callers check for a target first. Limits must be
    // squared too: a range of 2 compares with 4.
    if (target == nullptr)
        return 0.0f;
    const glm::vec3 offset = target->GetTransform().Position() - GetTransform().Position();
    return glm::dot(offset, offset);
}

void CharacterEnemyBase::killed(const glm::vec3 i_HitPosition, const glm::vec3 i_Direction,
                                const DamageData& i_DamagerData)
{
    if (const Data::ExplodePiecesData& pieces = ExplodePiecesData(); pieces.IsWork)
    {
        // Drawn on every death, so that a replayed run draws the same numbers whatever killed whom.
        const bool byChance = pieces.Chance.Value();
        const bool byBarrel = !i_DamagerData.Barrel.IsNull() && pieces.BarrelAlways;
        // The pieces are made before the base death, which switches the character's object off.
        if (SkinBase* const skin = Skin(); skin != nullptr && (byChance || byBarrel))
            skin->CreatePieces();
    }
    CharacterBase::killed(i_HitPosition, i_Direction, i_DamagerData);
}

void CharacterEnemyBase::levelFailedCallback()
{
    CharacterBase::levelFailedCallback();
    // The enemy has no target again until the next ActivateAI.
    m_Enemy.Reset();
    resetToWait();
}

void CharacterEnemyBase::levelContinueCallback()
{
    CharacterBase::levelContinueCallback();
    // Done before the reset, which returns early for an enemy still waiting, so the pose is
    // restored in any state.
    GetTransform().SetPositionAndRotation(m_SpawnPosition, m_SpawnRotation);
    resetToWait();
}

void CharacterEnemyBase::Reflect(Engine::Reflector& io_Reflector)
{
    CharacterBase::Reflect(io_Reflector);
    io_Reflector.Field("m_LerpRotation", m_LerpRotation);
    io_Reflector.Field("m_RunAnimationData", m_RunAnimationData);
}

} // namespace Lumo::Game::Characters
