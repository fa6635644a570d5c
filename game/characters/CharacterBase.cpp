/*
 * Takes a character from its first hit to its death and keeps its skin bound to the animator.
 * Damage lowers the health through SetHealth, announces the hit and, once the health is at zero or
 * below, calls killed, which announces the death before switching the object off. Start and
 * UpdateSkin both start skinUpdateRoutine, whose last step, skinUpdatedFinish, is where a subclass
 * may rely on the new skeleton. OnEnable and OnDisable add and remove the same set of level and
 * animation handlers.
 */
#include "game/characters/CharacterBase.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/core/GameManagerBase.h"
#include "game/characters/CharacterConfig.h"
#include "game/characters/SkinBase.h"
#include "game/characters/animators/AnimatorIK.h"
#include "game/characters/animators/AnimatorWeightSetter.h"
#include "game/managers/GameManager.h"
#include "game/managers/LevelSpawner.h"
#include "game/objects/TargetBase.h"

#include <algorithm>

namespace Lumo::Game::Characters
{

using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

// ExplosionData stays empty in both constructors, so unless the dealer of the hit fills it in,
// killed falls back to DieExplosionData().
CharacterBase::DamageData::DamageData(CharacterBase& i_Character) : Character(&i_Character) {}

CharacterBase::DamageData::DamageData(Objects::TargetBase& i_Barrel) : Barrel(&i_Barrel) {}

void CharacterBase::HealthData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Health", Health);
    io_Reflector.Field("StartHealth", StartHealth);
}

void CharacterBase::AnimatorData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Animator", Animator);
    io_Reflector.Field("AnimatorWeightSetter", AnimatorWeightSetter);
    io_Reflector.Field("AnimatorIK", AnimatorIK);
}

// Stores the value unclamped: 1 health less 3 damage is kept as -2, which IsDie counts as dead. It
// only assigns and announces; killed is reached through Damage alone.
void CharacterBase::SetHealth(const int i_Health)
{
    m_HealthData.Health = i_Health;
    HealthUpdatedListeners(*this, Health(), HealthProgress());
}

// The start health goes in first because SetHealth announces the progress. Going from 5 to 2
// reports 2/2 = 1.0; the other order would report 2/5 = 0.4.
void CharacterBase::SetStartHealth(const int i_StartHealth)
{
    m_HealthData.StartHealth = i_StartHealth;
    SetHealth(i_StartHealth);
}

float CharacterBase::HealthProgress() const
{
    // A template without a start health would divide by zero; it reads as full or empty instead.
    if (StartHealth() <= 0)
        return IsDie() ? 0.0f : 1.0f;
    // The casts keep this from being an integer division, where 1 of 3 would give 0. The clamp
    // turns a health of -2 into 0 and a health above the start value into 1.
    return std::clamp(static_cast<float>(Health()) / static_cast<float>(StartHealth()), 0.0f, 1.0f);
}

SkinBase* CharacterBase::Skin() const
{
    return m_Skin.Get();
}

Engine::Animator* CharacterBase::m_Animator() const
{
    return m_AnimatorData.Animator.Get();
}

void CharacterBase::Damage(const glm::vec3 i_HitPosition, const glm::vec3 i_Direction,
                           const DamageData& i_DamagerData, const int i_Damage)
{
    // Further hits on a dead character stop here, before any event, which keeps the death to a
    // single run.
    if (IsDie())
        return;
    // The health drops before the hit is announced, so on a lethal hit the damage listeners
    // already see IsDie return true.
    SetHealth(Health() - i_Damage);
    DamageListeners(i_DamagerData, *this, i_Damage);
    // Read again after the listeners have run, so a listener that changes the health also changes
    // whether the character dies.
    if (IsDie())
        killed(i_HitPosition, i_Direction, i_DamagerData);
}

void CharacterBase::killed(const glm::vec3 i_HitPosition, [[maybe_unused]] const glm::vec3 i_Direction,
                           const DamageData& i_DamagerData)
{
    DieListeners(*this, i_DamagerData);
    if (Engine::GameObject* const particle = m_DieParticle.Get())
    {
        // Moved under the level's root before it is switched on; left below the character it would
        // be hidden along with it at the end of this method.
        particle->GetTransform().SetParent(Managers::LevelSpawner::Root());
        particle->SetActive(true);
    }
    // The hit's own push wins over the configured one.
    if (SkinBase* const skin = Skin())
        skin->StartRagdoll(i_DamagerData.ExplosionData ? *i_DamagerData.ExplosionData : DieExplosionData(),
                           i_HitPosition);
    // Last, so that the listeners, the effect and the ragdoll are dealt with while the object is
    // still active.
    GetGameObject().SetActive(false);
}

void CharacterBase::AnimationEvent([[maybe_unused]] const std::string_view i_NameEvent) {}

void CharacterBase::UpdateSkin(const std::string& i_SkinName)
{
    // Without a template the character keeps the skin it has rather than losing its body.
    const Engine::TemplateRef<SkinBase>* const skinTemplate = FindSkinTemplate(i_SkinName);
    if (skinTemplate == nullptr || skinTemplate->Get() == nullptr)
        return;
    Engine::Transform& parent = m_SkinParent ? *m_SkinParent : GetTransform();
    // The parent's pose serves only when there is no old skin; otherwise the new body takes over
    // the old one's place and rotation.
    glm::vec3 position = parent.Position();
    glm::quat rotation = parent.Rotation();
    if (SkinBase* const old = Skin())
    {
        position = old->GetTransform().Position();
        rotation = old->GetTransform().Rotation();
        // Out of the character at once: the destruction waits for the end of the frame, and until
        // then the animator's rebinds would still find the old bones below the character.
        old->GetTransform().SetParent(nullptr);
        GetScene().Destroy(old->GetGameObject());
        // Cleared before the copy is made, so that Skin() returns null rather than the outgoing
        // skin if Instantiate fails.
        m_Skin.Reset();
    }
    SkinBase* const skin = Engine::Instantiate(*skinTemplate, GetScene(), position, rotation, &parent);
    if (skin == nullptr)
        return;
    m_Skin = skin;
    skin->SetSkinName(i_SkinName, m_Animator());
    skin->GetTransform().SetLocalScale(glm::vec3(1.0f));
    // An inactive or disabled character starts no routine here; Start runs the same routine for
    // the skin it finds.
    if (IsActiveAndEnabled())
        StartRoutine(skinUpdateRoutine());
}

// Each start is a separate run and none is cancelled here, so skinUpdatedFinish can run more than
// once for one skin and overrides must bear repetition. It also runs when there is no animator.
Engine::Routine CharacterBase::skinUpdateRoutine()
{
    // Lets the frame of the swap end first, and with it the pending destruction of the old skin.
    co_await Engine::NextFrame();
    if (Engine::Animator* const animator = m_Animator())
        animator->Rebind();
    co_await Engine::NextFrame();
    skinUpdatedFinish();
}

void CharacterBase::Start()
{
    StartRoutine(skinUpdateRoutine());
}

void CharacterBase::OnEnable()
{
    subscribeLevelEvents();
    // OnDisable removes the handler through this copy, so both calls reach the same animator.
    m_AnimationEventSource = m_AnimatorData.Animator;
    if (Engine::Animator* const animator = m_AnimationEventSource.Get())
        animator->AnimationEventListeners.Add(this, &CharacterBase::AnimationEvent);
}

void CharacterBase::OnDisable()
{
    unsubscribeLevelEvents();
    if (Engine::Animator* const animator = m_AnimationEventSource.Get())
        animator->AnimationEventListeners.Remove(this, &CharacterBase::AnimationEvent);
    m_AnimationEventSource.Reset();
}

// Bound as member functions, so the overrides of the subclasses run.
void CharacterBase::subscribeLevelEvents()
{
    GameManagerBase::OnLevelStarted.Add(this, &CharacterBase::levelStartedCallback);
    GameManagerBase::OnLevelContinue.Add(this, &CharacterBase::levelContinueCallback);
    Managers::GameManager::PreLevelCompletedListeners.Add(this, &CharacterBase::levelCompletedCallback);
    // levelFailedCallback is bound to this event and to OnLevelFailed, so an override must cope
    // with being called by both.
    Managers::GameManager::PreLevelFailedNoContinueListeners.Add(this, &CharacterBase::levelFailedCallback);
    GameManagerBase::OnLevelFailed.Add(this, &CharacterBase::levelFailedCallback);
}

// Must match subscribeLevelEvents entry by entry: the events are static, and a handler left behind
// would stay registered after the character is disabled.
void CharacterBase::unsubscribeLevelEvents()
{
    GameManagerBase::OnLevelStarted.Remove(this, &CharacterBase::levelStartedCallback);
    GameManagerBase::OnLevelContinue.Remove(this, &CharacterBase::levelContinueCallback);
    Managers::GameManager::PreLevelCompletedListeners.Remove(this, &CharacterBase::levelCompletedCallback);
    Managers::GameManager::PreLevelFailedNoContinueListeners.Remove(this,
                                                                    &CharacterBase::levelFailedCallback);
    GameManagerBase::OnLevelFailed.Remove(this, &CharacterBase::levelFailedCallback);
}

// m_AnimationEventSource is left out because OnEnable fills it at run time.
void CharacterBase::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_SkinParent", m_SkinParent);
    io_Reflector.Field("m_Skin", m_Skin);
    io_Reflector.Field("m_AnimatorData", m_AnimatorData);
    io_Reflector.Field("m_DieParticle", m_DieParticle);
    io_Reflector.Field("m_HealthData", m_HealthData);
}

} // namespace Lumo::Game::Characters
