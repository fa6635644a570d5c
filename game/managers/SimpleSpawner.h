#pragma once
// A design-time layout aid: lays out Count copies of a template in a row under its node, each
// Delta (local) further than the previous one.

#include "engine/assets/Template.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <glm/vec3.hpp>

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Managers
{

class SimpleSpawner : public Engine::Component
{
public:
    // Replaces the node's children by the row of copies.
    void Spawn();

    void Reflect(Engine::Reflector& io_Reflector);

    Engine::TemplateRef<> Template;
    std::int32_t Count = 0;
    glm::vec3 Delta{0.0f}; // local offset between copies
};

} // namespace Lumo::Game::Managers
