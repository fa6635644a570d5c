/*
 * Ties each component class listed here to the text name that asset data uses for it. The function
 * holds no state of its own; each line hands one class to ComponentRegistry, and the include list
 * above exists so that those classes are complete types here.
 */
#include "game/managers/GameManagerTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/managers/ClearInRestart.h"
#include "game/managers/Destroyer.h"
#include "game/managers/GameManager.h"
#include "game/managers/GameSoundEvents.h"
#include "game/managers/HapticSpawnManager.h"
#include "game/managers/LevelObject.h"
#include "game/managers/LevelSpawner.h"
#include "game/managers/SimpleSpawner.h"
#include "game/managers/SlotMachineManager.h"
#include "game/managers/TimeScaleManager.h"

namespace Lumo::Game::Managers
{

void RegisterGameManagerTypes()
{
    using Engine::ComponentRegistry;
    // The string, not the C++ class name, is what stored assets refer to. Renaming a class must
    // therefore leave its string as it is.
    ComponentRegistry::Register<GameManager>("GameManager");
    ComponentRegistry::Register<LevelSpawner>("LevelSpawner");
    ComponentRegistry::Register<LevelObject>("LevelObject");
    ComponentRegistry::Register<TimeScaleManager>("TimeScaleManager");
    ComponentRegistry::Register<HapticSpawnManager>("HapticSpawnManager");
    ComponentRegistry::Register<GameSoundEvents>("GameSoundEvents");
    ComponentRegistry::Register<ClearInRestart>("ClearInRestart");
    ComponentRegistry::Register<Destroyer>("Destroyer");
    ComponentRegistry::Register<SimpleSpawner>("SimpleSpawner");
    ComponentRegistry::Register<SlotMachineManager>("SlotMachineManager");
}

} // namespace Lumo::Game::Managers
