/*
 * Resolves a kick at the moment it lands, using the positions of that moment, and then forgets the
 * target.
 */
#include "game/characters/KickData.h"

#include "engine/assets/Reflector.h"
#include "game/characters/CharacterBase.h"
#include "game/objects/PlayerKickTrigger.h"

#include <glm/geometric.hpp>

namespace Lumo::Game::Characters
{

void KickData::KickCreated(CharacterBase& i_Kicker)
{
    // Cleared before the damage is dealt, so anything that reacts to the hit already sees the kick
    // as over.
    IsKick = false;
    if (CharacterBase* const enemy = Enemy.Get(); enemy != nullptr && !enemy->IsDie())
    {
        const glm::vec3 from = i_Kicker.GetTransform().Position();
        const glm::vec3 offset = enemy->GetTransform().Position() - from;
        // An enemy standing exactly on the kicker has no direction; the hit then pushes nowhere.
        const glm::vec3 direction = glm::length(offset) > 0.0f ? glm::normalize(offset) : glm::vec3(0.0f);
        enemy->Damage(from, direction, CharacterBase::DamageData(i_Kicker), k_Damage);
    }
    // Dropped even when no hit was dealt, so a repeated event finds no target and harms nobody
    // twice.
    Enemy.Reset();
}

void KickData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("PlayerKickTrigger", PlayerKickTrigger);
}

} // namespace Lumo::Game::Characters
