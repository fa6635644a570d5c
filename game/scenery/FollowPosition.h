#pragma once
// Keeps its object at another object's world position (a shadow blob, a light under a
// character) without taking its rotation, after everything has moved in the frame.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Lumo::Engine
{
class Reflector;
class Transform;
} // namespace Lumo::Engine

namespace Lumo::Game::Scenery
{

class FollowPosition final : public Engine::Component
{
public:
    Engine::Ref<Engine::Transform> m_Follow;

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void LateUpdate() override;
};

} // namespace Lumo::Game::Scenery
