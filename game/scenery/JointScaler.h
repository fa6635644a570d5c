#pragma once
// Keeps a joint's anchors where they were set up while its object is scaled (a swinging sign that
// grows or shrinks): the anchors are recorded at creation and written back every frame.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

namespace Lumo::Engine
{
class Joint;
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::Scenery
{

class JointScaler final : public Engine::Component
{
public:
    Engine::Ref<Engine::Joint> Joint; // the object's own joint when unset

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Awake() override;
    void Update() override;

private:
    glm::vec3 m_Anchor{0.0f};
    glm::vec3 m_ConnectedAnchor{0.0f};
};

} // namespace Lumo::Game::Scenery
