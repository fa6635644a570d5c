/*
 * Collects a gem when the main player touches it, whether the engine reports a trigger or a
 * collision: both callbacks end in contact, which filters the toucher and calls StartPickup.
 */
#include "game/objects/Gem.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "framework/audio/SoundManager.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/eTags.h"

namespace Lumo::Game::Objects
{

void Gem::contact(const Engine::Collider& i_Other)
{
    if (!CompareTag(i_Other, eTags::Character) || !m_CanPickup)
        return;
    const auto* const character = i_Other.GetGameObject().GetComponent<Characters::CharacterBase>();
    if (character != nullptr && character->IsMainPlayer())
        StartPickup();
}

void Gem::OnTriggerEnter(Engine::Collider& i_Other)
{
    contact(i_Other);
}

void Gem::OnCollisionEnter(const Engine::Collision& i_Collision)
{
    if (i_Collision.Collider != nullptr)
        contact(*i_Collision.Collider);
}

void Gem::StartPickup()
{
    // Checked here as well as in contact, because StartPickup is public and can be called without
    // a touch.
    if (!m_CanPickup)
        return;
    // Cleared before the listeners run, so one that calls StartPickup again returns at once and
    // the gem is announced only once.
    m_CanPickup = false;
    if (OrvaneSDKSlim::SoundManager* const sound = OrvaneSDKSlim::SoundManager::Instance())
        sound->PlaySound(OrvaneSDKSlim::SoundManager::eSoundName::CoinPicup, 1.0f);
    // Announced before the gem is switched off, so listeners can read Count() and
    // IconSpawnPosition() while it is still active.
    PickupListeners(*this);
    GetGameObject().SetActive(false);
}

glm::vec3 Gem::IconSpawnPosition() const
{
    const Engine::Transform* const marker = m_SpawnIconPosition.Get();
    return marker != nullptr ? marker->Position() : GetTransform().Position();
}

void Gem::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Body", Body);
    io_Reflector.Field("m_SpawnIconPosition", m_SpawnIconPosition);
    io_Reflector.Field("m_CanPickup", m_CanPickup);
    io_Reflector.Field("m_Count", m_Count);
}

} // namespace Lumo::Game::Objects
