/*
 * Registers the input components with the component registry, each under a fixed string.
 */
#include "game/input/GameInputTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/input/ButtonInputCrosshair.h"
#include "game/input/ButtonInputDrag.h"
#include "game/input/ButtonInputSimple.h"
#include "game/input/InputManager.h"
#include "game/input/InputsController.h"

namespace Lumo::Game::UI
{

void RegisterGameInputTypes()
{
    using Engine::ComponentRegistry;
    // Templates and scenes look types up by these strings, so a renamed class must keep its string
    // or existing assets no longer find it.
    ComponentRegistry::Register<ButtonInputDrag>("ButtonInputDrag");
    ComponentRegistry::Register<ButtonInputCrosshair>("ButtonInputCrosshair");
    ComponentRegistry::Register<ButtonInputSimple>("ButtonInputSimple");
    ComponentRegistry::Register<InputsController>("InputsController");
    ComponentRegistry::Register<OrvaneSDKSlim::InputManager>("InputManager");
}

} // namespace Lumo::Game::UI
