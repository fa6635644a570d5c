/*
 * Registers both configuration assets and gives the framework a function instead of an object, so
 * the root configuration need not be loaded at registration.
 */
#include "game/data/GameDataTypes.h"

#include "engine/assets/ConfigAsset.h"
#include "game/data/GameConfig.h"
#include "game/data/GameConfigDev.h"

namespace Lumo::Game::Data
{

namespace
{
OrvaneSDKSlim::GameConfigBase* LoadedGameConfig()
{
    return GameConfig::Instance();
}
} // namespace

void RegisterGameDataTypes()
{
    Engine::ConfigAsset<GameConfig>::Register();
    Engine::ConfigAsset<GameConfigDev>::Register();
    OrvaneSDKSlim::GameConfigBase::SetInstanceSource(&LoadedGameConfig);
}

} // namespace Lumo::Game::Data
