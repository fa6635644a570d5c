/*
 * Turns a physics overlap into a wake-up call for a stored list of enemies. OnTriggerEnter filters
 * what entered and passes the main player on to ActivateTrigger, which marks the volume as used
 * and calls ActivateAI on the enemies that still exist. The continue event, heard while the
 * component is enabled, clears that mark.
 */
#include "game/objects/ActivateEnemyTrigger.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/GameManagerBase.h"
#include "game/characters/CharacterEnemyBase.h"
#include "game/characters/eTags.h"

namespace Lumo::Game::Objects
{

void ActivateEnemyTrigger::ActivateTrigger(Characters::CharacterBase* const i_Character)
{
    // The mark is tested in OnTriggerEnter and not here, so a direct call wakes the enemies again
    // even after the volume has fired.
    m_WasActivate = true;
    // A woken enemy may switch others off; the copy keeps the walk over the list as it was.
    const std::vector<Engine::Ref<Characters::CharacterEnemyBase>> enemies = m_Characters;
    for (const Engine::Ref<Characters::CharacterEnemyBase>& enemy : enemies)
        if (Characters::CharacterEnemyBase* const live = enemy.Get())
            live->ActivateAI(i_Character);
}

void ActivateEnemyTrigger::initInEditor(const Engine::Transform* const i_Parent)
{
    if (i_Parent == nullptr)
        return;
    const std::vector<Characters::CharacterEnemyBase*> found =
        i_Parent->GetGameObject().GetComponentsInChildren<Characters::CharacterEnemyBase>(true);
    m_Characters.assign(found.begin(), found.end());
}

void ActivateEnemyTrigger::OnEnable()
{
    OrvaneSDKSlim::GameManagerV1::GameManagerBase::OnLevelContinue.Add(
        this, &ActivateEnemyTrigger::levelContinueCallback);
}

void ActivateEnemyTrigger::OnDisable()
{
    OrvaneSDKSlim::GameManagerV1::GameManagerBase::OnLevelContinue.Remove(
        this, &ActivateEnemyTrigger::levelContinueCallback);
}

void ActivateEnemyTrigger::OnTriggerEnter(Engine::Collider& i_Other)
{
    Engine::Rigidbody* const body = i_Other.AttachedRigidbody();
    if (body == nullptr || !CompareTag(i_Other, eTags::Character) || m_WasActivate)
        return;
    // The tag is read from the collider but the character from its rigidbody, since a collider may
    // sit on a child object of the body.
    Characters::CharacterBase* const character = body->GetComponent<Characters::CharacterBase>();
    if (character != nullptr && character->IsMainPlayer())
        ActivateTrigger(character);
}

void ActivateEnemyTrigger::levelContinueCallback()
{
    // Wakes nobody by itself; the next entry of the main player does.
    m_WasActivate = false;
}

void ActivateEnemyTrigger::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Characters", m_Characters);
    io_Reflector.Field("m_WasActivate", m_WasActivate);
}

} // namespace Lumo::Game::Objects
