#pragma once
// The shared materials the visual theme recolours and the characters wear.

#include "engine/assets/AssetRef.h"
#include "engine/assets/Reflector.h"
#include "engine/render/Material.h"
#include "game/characters/CharacterKinds.h"

namespace Lumo::Game::Data
{

struct MaterialData
{
    using MaterialRef = Engine::AssetRef<Engine::Material>;

    MaterialRef Ground;
    MaterialRef Player;
    MaterialRef Enemy;
    MaterialRef Neutral;
    MaterialRef PlayerBullet;
    MaterialRef EnemyBullet;
    MaterialRef Building;
    MaterialRef Bridge;

    // Player, Enemy or Neutral by the character's type.
    const MaterialRef& GetCharacterMaterial(Characters::eTypeCharacter i_Type) const;

    void Reflect(Engine::Reflector& io_Reflector);
};

} // namespace Lumo::Game::Data
