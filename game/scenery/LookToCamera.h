#pragma once
// Turns its object to face the main camera every frame (name tags, flat sprites, signs), so its
// forward axis always points at the viewer.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Lumo::Engine
{
class Reflector;
class Transform;
} // namespace Lumo::Engine

namespace Lumo::Game::Scenery
{

class LookToCamera final : public Engine::Component
{
public:
    void Reflect([[maybe_unused]] Engine::Reflector& io_Reflector) {}

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Transform> m_Camera;
};

} // namespace Lumo::Game::Scenery
