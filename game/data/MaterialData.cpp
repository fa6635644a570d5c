/*
 * Picks a character's material by type and hands the material references to the reflector by name.
 */
#include "game/data/MaterialData.h"

namespace Lumo::Game::Data
{

const MaterialData::MaterialRef& MaterialData::GetCharacterMaterial(Characters::eTypeCharacter i_Type) const
{
    using eTypeCharacter = Characters::eTypeCharacter;
    switch (i_Type)
    {
    case eTypeCharacter::Player:
        return Player;
    case eTypeCharacter::Enemy:
        return Enemy;
    case eTypeCharacter::Neutral:
        break;
    }
    // Neutral shares this return with values outside the enumerators, so every path returns a
    // reference to a member.
    return Neutral;
}

void MaterialData::Reflect(Engine::Reflector& io_Reflector)
{
    // A changed string no longer matches data saved under the old name.
    io_Reflector.Field("Ground", Ground);
    io_Reflector.Field("Player", Player);
    io_Reflector.Field("Enemy", Enemy);
    io_Reflector.Field("Neutral", Neutral);
    io_Reflector.Field("PlayerBullet", PlayerBullet);
    io_Reflector.Field("EnemyBullet", EnemyBullet);
    io_Reflector.Field("Building", Building);
    io_Reflector.Field("Bridge", Bridge);
}

} // namespace Lumo::Game::Data
