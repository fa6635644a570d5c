/*
 * Starts a stunt when the main player's body enters the volume, at most once until the level
 * continues. OnTriggerEnter filters the contact and ActivateTrigger sets m_WasActivate and passes
 * this trigger to the performer. The public queries then supply the trick, the landing point and
 * the path index to resume from.
 */
#include "game/objects/TrickTrigger.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/GameManagerBase.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/RunTrickSettings.h"
#include "game/characters/TrickPerformer.h"
#include "game/characters/eTags.h"

namespace Lumo::Game::Objects
{

using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

Characters::RunTrickSettings* TrickTrigger::GetRandomTrick() const
{
    if (m_Tricks.empty())
        return nullptr;
    // The size is no valid index, hence Range and not RangeInclusive: three tricks give 0, 1 or 2.
    const int index = Engine::Random::Range(0, static_cast<int>(m_Tricks.size()));
    return m_Tricks[static_cast<std::size_t>(index)].Get();
}

Engine::Transform& TrickTrigger::FinishPosition() const
{
    return m_FinishPosition ? *m_FinishPosition : GetTransform();
}

void TrickTrigger::ActivateTrigger(Characters::TrickPerformer& i_Character)
{
    // Set before StartTrick, so the performer already sees this trigger as fired.
    m_WasActivate = true;
    i_Character.StartTrick(*this);
}

int TrickTrigger::ResumePathPointIndex(const int i_PathPointIndex) const
{
    // Running to point 5 resumes from 4 with the flag set, and from 5 without it.
    return BackControllPoint ? i_PathPointIndex - 1 : i_PathPointIndex;
}

void TrickTrigger::OnEnable()
{
    GameManagerBase::OnLevelContinue.Add(this, &TrickTrigger::levelContinueCallback);
}

// Pairs with OnEnable: while disabled, the volume hears no continue and is not re-armed by one.
void TrickTrigger::OnDisable()
{
    GameManagerBase::OnLevelContinue.Remove(this, &TrickTrigger::levelContinueCallback);
}

void TrickTrigger::OnTriggerEnter(Engine::Collider& i_Other)
{
    Engine::Rigidbody* const body = i_Other.AttachedRigidbody();
    if (body == nullptr || !CompareTag(i_Other, eTags::Character) || m_WasActivate)
        return;
    const Characters::CharacterBase* const character = body->GetComponent<Characters::CharacterBase>();
    // Other characters leave here with the flag untouched, so they do not use up the trigger.
    if (character == nullptr || !character->IsMainPlayer())
        return;
    if (auto* const player = body->GetComponent<Characters::TrickPerformer>())
        ActivateTrigger(*player);
}

void TrickTrigger::levelContinueCallback()
{
    m_WasActivate = false;
}

void TrickTrigger::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("BackControllPoint", BackControllPoint);
    io_Reflector.Field("m_Tricks", m_Tricks);
    io_Reflector.Field("m_FinishPosition", m_FinishPosition);
    io_Reflector.Field("m_WasActivate", m_WasActivate);
}

} // namespace Lumo::Game::Objects
