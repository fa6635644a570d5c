/*
 * Tracks enemies from trigger events and picks the nearest living one on request. Enter and exit
 * both resolve the collider through enemyOf, then add or remove one entry in m_Enemies.
 */
#include "game/objects/PlayerKickTrigger.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/eTags.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

namespace Lumo::Game::Objects
{

using Characters::CharacterBase;

CharacterBase* PlayerKickTrigger::enemyOf(const Engine::Collider& i_Collider)
{
    // The tag and the character are looked up on the body's object, not the collider's, so
    // colliders on child nodes lead to the same enemy.
    const Engine::Rigidbody* const body = i_Collider.AttachedRigidbody();
    if (body == nullptr || !CompareTag(body->GetGameObject(), eTags::Character))
        return nullptr;
    CharacterBase* const character = body->GetComponent<CharacterBase>();
    return character != nullptr && character->TypeCharacter() == CharacterBase::eTypeCharacter::Enemy
               ? character
               : nullptr;
}

void PlayerKickTrigger::OnTriggerEnter(Engine::Collider& i_Other)
{
    // Duplicates are intended: an enemy with two colliders inside has two entries, and one remains
    // after the first collider leaves.
    if (CharacterBase* const enemy = enemyOf(i_Other))
        m_Enemies.emplace_back(enemy);
}

void PlayerKickTrigger::OnTriggerExit(Engine::Collider& i_Other)
{
    CharacterBase* const enemy = enemyOf(i_Other);
    if (enemy == nullptr)
        return;
    const auto found = std::find(m_Enemies.begin(), m_Enemies.end(), enemy);
    // Removes a single entry, matching the one collider that left; an enemy that is not listed is
    // ignored.
    if (found != m_Enemies.end())
        m_Enemies.erase(found);
}

CharacterBase* PlayerKickTrigger::GetCloseEnemy() const
{
    const glm::vec3 position = GetTransform().Position();
    CharacterBase* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::infinity();
    for (const Engine::Ref<CharacterBase>& enemy : m_Enemies)
    {
        CharacterBase* const live = enemy.Get();
        // Dead enemies can remain in the list while their colliders are inside, so they are
        // skipped here.
        if (live == nullptr || live->IsDie())
            continue;
        const glm::vec3 offset = live->GetTransform().Position() - position;
        // Squared lengths order the same way as distances and save the square root: offset (3, 0,
        // 4) gives 25 and beats (0, 0, 6) with 36. Starting from infinity lets the first living
        // enemy qualify.
        if (const float distance = glm::dot(offset, offset); distance < closestDistance)
        {
            closest = live;
            closestDistance = distance;
        }
    }
    return closest;
}

// Nothing is stored, as the list is built from trigger events at run time.
void PlayerKickTrigger::Reflect([[maybe_unused]] Engine::Reflector& io_Reflector) {}

} // namespace Lumo::Game::Objects
