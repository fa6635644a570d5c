#pragma once
// The camera that draws the interface, for the code that converts between interface and screen
// points (the crosshair, the flying coins). Null while the interface draws straight in screen
// pixels (overlay canvases), where the conversion is the identity.

#include "engine/core/Ref.h"
#include "framework/core/Singleton.h"

namespace Lumo::Engine
{
class Camera;
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::Cameras
{

class CameraUI : public OrvaneSDKSlim::Singleton<CameraUI>
{
public:
    void Reflect(Engine::Reflector& io_Reflector);

    Engine::Ref<Engine::Camera> Camera;
};

} // namespace Lumo::Game::Cameras
