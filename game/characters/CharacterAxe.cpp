/*
 * Runs an enemy that chases its target and strikes it with one of several configured swings.
 * startRun picks a swing and either attacks at once or begins running; Update closes the distance
 * and starts the attack when in reach; the animation's hit event deals the damage and returns the
 * character to idle. The chosen swing is shared by all these steps, since it sets both distances
 * and the animator's index. A held shield takes a hit in place of the character, and the axe and
 * shield move to the new nodes when the skin changes.
 */
#include "game/characters/CharacterAxe.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/characters/AttachAtOrigin.h"
#include "game/characters/EnemyConfig.h"
#include "game/characters/SkinBase.h"
#include "game/characters/animators/GameConstants.h"
#include "game/data/CharactersData.h"
#include "game/objects/Axe.h"
#include "game/objects/Shield.h"

#include <glm/geometric.hpp>

namespace Lumo::Game::Characters
{

namespace
{
using Parameters = OrvaneSDKSlim::GameConstants::eAnimatorAxeParameters;
using Events = OrvaneSDKSlim::GameConstants::eAnimatorAxeEvents;

std::string_view Name(const Parameters i_Parameter)
{
    return OrvaneSDKSlim::GameConstants::Name(i_Parameter);
}

void AttachTo(Engine::Component* const i_Prop, Engine::Transform& io_Node)
{
    if (i_Prop == nullptr)
        return;
    AttachAtOrigin(i_Prop->GetTransform(), io_Node);
}
} // namespace

void CharacterAxe::AttackAnimationData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("IsWork", IsWork);
    io_Reflector.Field("Name", Name);
    io_Reflector.Field("Index", Index);
    io_Reflector.Field("DistanceToActivate", DistanceToActivate);
    io_Reflector.Field("DistanceAttack", DistanceAttack);
    io_Reflector.Field("m_Velocity", m_Velocity);
}

float CharacterAxe::Velocity() const
{
    // A negative speed means none has been set yet. It is read from the axe data on first use and
    // then kept, so later calls return the same number.
    if (m_Velocity < 0.0f)
        m_Velocity = AxeData().m_Velocity.Value();
    return m_Velocity;
}

void CharacterAxe::Start()
{
    CharacterEnemyBase::Start();
    if (!m_IsShield)
        if (Objects::Shield* const shield = m_Shield.Get())
            shield->GetGameObject().SetActive(false);
}

void CharacterAxe::initNewAttackAnimationData()
{
    if (m_AttackAnimationDatas.empty())
        return;
    std::vector<const AttackAnimationData*> candidates;
    // The swing is picked in widening passes: working swings with another name than the last one,
    // then any working swing, then the whole list. With a single working swing the first pass
    // finds nothing and the second repeats it. The list is not empty here, so the last pass leaves
    // at least one candidate.
    for (const AttackAnimationData& swing : m_AttackAnimationDatas)
        if (swing.IsWork && (!m_CurrentAttackAnimation || swing.Name != m_CurrentAttackAnimation->Name))
            candidates.push_back(&swing);
    if (candidates.empty())
        for (const AttackAnimationData& swing : m_AttackAnimationDatas)
            if (swing.IsWork)
                candidates.push_back(&swing);
    if (candidates.empty())
        for (const AttackAnimationData& swing : m_AttackAnimationDatas)
            candidates.push_back(&swing);
    const int pick = Engine::Random::Range(0, static_cast<int>(candidates.size()));
    // Stored as a copy, so the current swing does not point into the configured list.
    m_CurrentAttackAnimation = *candidates[static_cast<std::size_t>(pick)];
}

void CharacterAxe::startRun()
{
    if (!m_Enemy)
    {
        goIdle();
        return;
    }
    initNewAttackAnimationData();
    if (m_CurrentAttackAnimation)
    {
        const float activate = m_CurrentAttackAnimation->DistanceToActivate;
        // Squared distances are compared to spare a square root: an activation distance of 3 is
        // tested as 9.
        if (distanceToTargetSqr() < activate * activate)
        {
            startAttack();
            return;
        }
    }
    beginRunning();
}

void CharacterAxe::startAttack()
{
    if (!m_CurrentAttackAnimation)
        initNewAttackAnimationData();
    if (!m_CurrentAttackAnimation || !m_Enemy)
    {
        goIdle();
        return;
    }
    m_State = eState::Attack;
    if (Engine::Animator* const animator = m_Animator())
    {
        // The index is set before the trigger so that the attack it starts already sees the chosen
        // swing.
        animator->SetInteger(Name(Parameters::AttackIndex), m_CurrentAttackAnimation->Index);
        animator->SetTrigger(Name(Parameters::Attack));
    }
}

void CharacterAxe::Update()
{
    const CharacterBase* const target = m_Enemy.Get();
    if (target == nullptr)
        return;
    const glm::vec3 targetPosition = target->GetTransform().Position();
    if (m_State == eState::Run)
    {
        moveTowards(targetPosition, Velocity() * Engine::Time::DeltaTime());
        if (m_CurrentAttackAnimation)
        {
            const float reach = m_CurrentAttackAnimation->DistanceAttack;
            // Starting the attack changes the state, but the attack's own movement only begins on
            // the next Update; the turn below still happens in this frame.
            if (distanceToTargetSqr() < reach * reach)
                startAttack();
        }
        turnToTarget();
    }
    else if (m_State == eState::Attack && m_CurrentAttackAnimation)
    {
        const AttackAnimationData& swing = *m_CurrentAttackAnimation;
        const glm::vec3 fromTarget = GetTransform().Position() - targetPosition;
        const float length = glm::length(fromTarget);
        const glm::vec3 away = length > 0.0f ? fromTarget / length : glm::vec3(0.0f);
        // The goal lies on the line from the target to this character, at the swing's distance
        // plus the offset. With the target at 0, a distance of 1.5 and an offset of 0.5, an enemy
        // at 5 closes in to 2 and one at 1 backs off to 2. If both stand on the same point there
        // is no direction, and the goal is the target's position.
        const glm::vec3 goal = targetPosition + away * (swing.DistanceAttack + m_AttackOffset);
        // A swing without a positive speed of its own uses the character's running speed.
        const float speed = swing.m_Velocity > 0.0f ? swing.m_Velocity : Velocity();
        moveTowards(goal, speed * Engine::Time::DeltaTime());
        turnToTarget();
    }
}

void CharacterAxe::AnimationEvent(const std::string_view i_NameEvent)
{
    CharacterEnemyBase::AnimationEvent(i_NameEvent);
    if (i_NameEvent != OrvaneSDKSlim::GameConstants::Name(Events::HitCreated))
        return;
    CharacterBase* const target = m_Enemy.Get();
    if (target == nullptr)
        return;
    const glm::vec3 targetPosition = target->GetTransform().Position();
    const glm::vec3 toTarget = targetPosition - GetTransform().Position();
    const float length = glm::length(toTarget);
    // Normalizing a zero vector would give invalid numbers, so when the two positions coincide the
    // character's forward direction is used.
    const glm::vec3 direction = length > 0.0f ? toTarget / length : GetTransform().Forward();
    // The hit point is placed short of the target's position, on the attacker's side.
    target->Damage(targetPosition - direction * k_HitInFrontOfTarget, direction, DamageData(*this), 1);
    goIdle();
}

void CharacterAxe::Damage(const glm::vec3 i_HitPosition, const glm::vec3 i_Direction,
                          const DamageData& i_DamagerData, const int i_Damage)
{
    Objects::Shield* const shield = m_Shield.Get();
    // The shield absorbs one hit of exactly 1 damage dealt by a character: it flies off and the
    // base class never sees the hit. Damage of 2, or damage with no character behind it, goes
    // straight to the base and leaves the shield in hand.
    if (i_Damage == 1 && i_DamagerData.Character && shield != nullptr && m_IsShield)
    {
        shield->StartRagdoll(GetTransform().Position(), i_Direction);
        m_IsShield = false;
        setShieldParameter();
        return;
    }
    CharacterEnemyBase::Damage(i_HitPosition, i_Direction, i_DamagerData, i_Damage);
}

void CharacterAxe::setShieldParameter()
{
    if (Engine::Animator* const animator = m_Animator())
        animator->SetBool(Name(Parameters::Shield), m_IsShield);
}

void CharacterAxe::UpdateSkin(const std::string& i_SkinName)
{
    // The props are moved onto the character itself before the base changes the skin, so they do
    // not hang on the old skin's nodes during the swap; skinUpdatedFinish attaches them to the new
    // one.
    if (Objects::Axe* const axe = m_Axe.Get())
        axe->GetTransform().SetParent(&GetTransform());
    if (Objects::Shield* const shield = m_Shield.Get())
        shield->GetTransform().SetParent(&GetTransform());
    CharacterEnemyBase::UpdateSkin(i_SkinName);
}

void CharacterAxe::skinUpdatedFinish()
{
    CharacterEnemyBase::skinUpdatedFinish();
    if (SkinBase* const skin = Skin())
    {
        AttachTo(m_Axe.Get(), skin->Axe());
        if (m_IsShield)
            AttachTo(m_Shield.Get(), skin->Shield());
    }
    // Sent even without a skin, so the animator's flag agrees with m_IsShield after each skin
    // update.
    setShieldParameter();
}

void CharacterAxe::killed(const glm::vec3 i_HitPosition, const glm::vec3 i_Direction,
                          const DamageData& i_DamagerData)
{
    const glm::vec3 position = GetTransform().Position();
    if (Objects::Axe* const axe = m_Axe.Get())
        axe->StartRagdoll(position, i_Direction);
    // A shield already knocked off by an earlier hit is not launched a second time.
    if (Objects::Shield* const shield = m_Shield.Get(); shield != nullptr && m_IsShield)
        shield->StartRagdoll(position, i_Direction);
    CharacterEnemyBase::killed(i_HitPosition, i_Direction, i_DamagerData);
}

void CharacterAxe::Reflect(Engine::Reflector& io_Reflector)
{
    CharacterEnemyBase::Reflect(io_Reflector);
    io_Reflector.Field("m_Axe", m_Axe);
    io_Reflector.Field("m_AttackAnimationDatas", m_AttackAnimationDatas);
    io_Reflector.Field("m_AttackOffset", m_AttackOffset);
    io_Reflector.Field("m_Shield", m_Shield);
    io_Reflector.Field("m_Velocity", m_Velocity);
    io_Reflector.Field("m_IsShield", m_IsShield);
}

} // namespace Lumo::Game::Characters
