/*
 * Switches its own object off when the level is continued and the remembered character is a dead
 * player. It listens only while enabled, so an object already switched off is not called.
 */
#include "game/characters/SkinRemoveAfterContinue.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "framework/core/GameManagerBase.h"
#include "game/characters/CharacterBase.h"

namespace Lumo::Game::Characters
{

using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

void SkinRemoveAfterContinue::Start()
{
    // Remembered at start, because a search among the parents would fail once the node has been
    // moved away from its character.
    if (m_Character.IsNull())
        m_Character = GetComponentInParent<CharacterBase>(true);
}

void SkinRemoveAfterContinue::OnEnable()
{
    GameManagerBase::OnLevelContinue.Add(this, &SkinRemoveAfterContinue::levelContinueCallback);
}

void SkinRemoveAfterContinue::OnDisable()
{
    GameManagerBase::OnLevelContinue.Remove(this, &SkinRemoveAfterContinue::levelContinueCallback);
}

void SkinRemoveAfterContinue::levelContinueCallback()
{
    const CharacterBase* const character = m_Character.Get();
    // A living player, any other character type or a missing character leaves the object as it is.
    if (character != nullptr && character->IsDie() &&
        character->TypeCharacter() == CharacterBase::eTypeCharacter::Player)
        GetGameObject().SetActive(false);
}

void SkinRemoveAfterContinue::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Character", m_Character);
}

} // namespace Lumo::Game::Characters
