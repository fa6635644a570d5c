/*
 * Looks up the main camera's transform once and aims at its position each frame; without a camera
 * the object keeps its rotation.
 */
#include "game/scenery/LookToCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Lumo::Game::Scenery
{

void LookToCamera::Start()
{
    // A camera that becomes the main one later is not picked up.
    if (const Engine::Camera* const camera = Engine::Camera::Main(GetGameObject().GetScene()))
        m_Camera = &camera->GetTransform();
}

void LookToCamera::Update()
{
    if (const Engine::Transform* const camera = m_Camera.Get())
        GetTransform().LookAt(camera->Position());
}

} // namespace Lumo::Game::Scenery
