/*
 * Resolves the two camera references once, on waking, after the singleton base has done its own
 * step. Only null references are filled, so a camera set through the reflected fields wins over
 * the lookup.
 */
#include "game/cameras/CameraManager.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "framework/core/eExecutionOrderBase.h"

namespace Lumo::Game::Cameras
{

int CameraManager::ExecutionOrder() const
{
    return static_cast<int>(OrvaneSDKSlim::eExecutionOrderBase::CameraManager);
}

void CameraManager::OnAwakeEvent()
{
    Singleton::OnAwakeEvent();
    const Engine::Scene& scene = GetScene();
    if (m_MainCamera.IsNull())
        m_MainCamera = Engine::Camera::Main(scene);
    // Without an object of that name the reference stays null, so users of UICamera must allow for
    // null.
    if (m_UICamera.IsNull())
        if (const Engine::GameObject* const object = scene.Find(UICameraName))
            m_UICamera = object->GetComponent<Engine::Camera>();
}

void CameraManager::Reflect(Engine::Reflector& io_Reflector)
{
    Singleton::Reflect(io_Reflector);
    io_Reflector.Field("m_MainCamera", m_MainCamera);
    io_Reflector.Field("m_UICamera", m_UICamera);
}

} // namespace Lumo::Game::Cameras
