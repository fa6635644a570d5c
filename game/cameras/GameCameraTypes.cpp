/*
 * Ties name strings to the camera component classes; it must run before scenes or templates using
 * those names load, and a changed string no longer matches existing data.
 */
#include "game/cameras/GameCameraTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/cameras/CameraFOVSize.h"
#include "game/cameras/CameraManager.h"
#include "game/cameras/CameraRoot.h"
#include "game/cameras/CameraUI.h"

namespace Lumo::Game::Cameras
{

void RegisterGameCameraTypes()
{
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<CameraRoot>("CameraRoot");
    ComponentRegistry::Register<CameraFOVSize>("CameraFOVSize");
    ComponentRegistry::Register<CameraManager>("CameraManager");
    ComponentRegistry::Register<CameraUI>("CameraUI");
}

} // namespace Lumo::Game::Cameras
