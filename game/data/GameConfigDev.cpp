/*
 * Binds the development asset's members to their names in the file; changing a string here cuts
 * existing files off from that member.
 */
#include "game/data/GameConfigDev.h"

namespace Lumo::Game::Data
{

void GameConfigDev::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("MaterialData", MaterialData);
    io_Reflector.Field("CoinEarn", CoinEarn);
    io_Reflector.Field("ClaimAnimationV3", ClaimAnimationV3);
    io_Reflector.Field("SkinsCharacterDev", SkinsCharacterDev);
    io_Reflector.Field("PlayerWeapon", PlayerWeapon);
}

} // namespace Lumo::Game::Data
