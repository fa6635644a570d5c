/*
 * Looks the configuration up on each call, so defaults handed out early give way once one exists.
 */
#include "game/ui/slot/SlotSettings.h"

#include "game/data/GameConfig.h"

namespace Lumo::Game::UI
{

const Data::SlotMachineData& SlotSettings()
{
    static const Data::SlotMachineData s_Defaults;
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    return config != nullptr ? config->SettingsData.SlotMachine : s_Defaults;
}

} // namespace Lumo::Game::UI
