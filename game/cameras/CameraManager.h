#pragma once
// Hands out the game's two cameras: the main camera that shows the street and the camera that
// draws the interface. Cameras not set in the scene are looked up when the manager wakes: the
// main camera by its tag, the interface camera on the object named "Camera UI".

#include "engine/core/Ref.h"
#include "framework/core/Singleton.h"

#include <string_view>

namespace Lumo::Engine
{
class Camera;
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::Cameras
{

class CameraManager : public OrvaneSDKSlim::Singleton<CameraManager>
{
public:
    static constexpr std::string_view UICameraName = "Camera UI";

    Engine::Camera* MainCamera() const { return m_MainCamera.Get(); }
    Engine::Camera* UICamera() const { return m_UICamera.Get(); }

    int ExecutionOrder() const override;
    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void OnAwakeEvent() override;

    Engine::Ref<Engine::Camera> m_MainCamera;
    Engine::Ref<Engine::Camera> m_UICamera;
};

} // namespace Lumo::Game::Cameras
