/*
 * Binds each camera and screen cue component to its name in the engine's component registry. The
 * names are plain strings given apart from the types, so renaming a class does not change the name
 * it is registered under.
 */
#include "game/cameras/GameCameraTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/cameras/CameraFOVSize.h"
#include "game/cameras/CameraManager.h"
#include "game/cameras/CameraRoot.h"
#include "game/cameras/CameraShake.h"
#include "game/cameras/CameraUI.h"
#include "game/cameras/ScreenCues.h"

namespace Lumo::Game::Cameras
{

void RegisterGameCameraTypes()
{
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<CameraRoot>("CameraRoot");
    ComponentRegistry::Register<CameraFOVSize>("CameraFOVSize");
    ComponentRegistry::Register<CameraManager>("CameraManager");
    ComponentRegistry::Register<CameraUI>("CameraUI");
    ComponentRegistry::Register<CameraShake>("CameraShake");
    // This cue and the next share one header, ScreenCues.h.
    ComponentRegistry::Register<PlayerHitFlash>("PlayerHitFlash");
    ComponentRegistry::Register<SlowMotionCue>("SlowMotionCue");
}

} // namespace Lumo::Game::Cameras
