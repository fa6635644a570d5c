/*
 * Adds the interface camera reference to the fields the singleton base reflects.
 */
#include "game/cameras/CameraUI.h"

#include "engine/assets/Reflector.h"
#include "engine/render/Camera.h"

namespace Lumo::Game::Cameras
{

void CameraUI::Reflect(Engine::Reflector& io_Reflector)
{
    Singleton::Reflect(io_Reflector);
    io_Reflector.Field("Camera", Camera);
}

} // namespace Lumo::Game::Cameras
