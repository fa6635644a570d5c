#pragma once
// The physics part of the configuration: gravity, whether queries see trigger colliders, and the
// pairs of layers whose colliders pass through each other (every other pair collides). The project
// keeps it in assets/project/Physics.json; the engine runtime hands it to PhysicsWorld::ApplySettings.

#include <cstdint>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{

class Reflector;

struct LayerPair
{
    std::int32_t A = 0;
    std::int32_t B = 0;

    // Fails the load for a layer outside 0..31.
    void Reflect(Reflector& io_Reflector);
};

struct PhysicsSettings
{
    static constexpr std::string_view ConfigPath = "project/Physics.json";

    glm::vec3 Gravity{0.0f, -9.81f, 0.0f};
    bool QueriesHitTriggers = true;
    std::vector<LayerPair> IgnoredLayerPairs;

    void Reflect(Reflector& io_Reflector);
};

} // namespace Lumo::Engine
