#pragma once
// A world position and rotation, as the physics world reads objects and writes them back.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Lumo::Engine::PhysicsInternal
{

struct Pose
{
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};

    friend bool operator==(const Pose&, const Pose&) = default;
};

} // namespace Lumo::Engine::PhysicsInternal
