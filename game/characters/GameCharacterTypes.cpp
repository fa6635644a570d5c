#include "game/characters/GameCharacterTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/CharacterEnemyBase.h"
#include "game/characters/Ragdoll.h"
#include "game/characters/SkinBase.h"

namespace Lumo::Game::Characters
{

void RegisterGameCharacterTypes()
{
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<CharacterBase>("CharacterBase");
    ComponentRegistry::Register<CharacterEnemyBase>("CharacterEnemyBase");
    ComponentRegistry::Register<SkinBase>("SkinBase");
    ComponentRegistry::Register<Ragdoll>("Ragdoll");
}

} // namespace Lumo::Game::Characters
