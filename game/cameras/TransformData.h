#pragma once
// One named pose of the camera rig: the rotator's local angles and the hand's local offset. The
// camera configuration keeps lists of them (start, game, win and fail poses).

#include <glm/vec3.hpp>
#include <string>

namespace Lumo::Engine
{
class Reflector;
class Transform;
} // namespace Lumo::Engine

namespace Lumo::Game::Cameras
{

struct TransformData
{
    glm::vec3 RootRotation{0.0f}; // the rotator's local angles, degrees
    glm::vec3 HandPosition{0.0f}; // the hand's local position
    std::string Name;

    TransformData() = default;
    // Records the rig's current pose.
    TransformData(const Engine::Transform& i_Rotator, const Engine::Transform& i_Hand);

    void Reflect(Engine::Reflector& io_Reflector);
};

} // namespace Lumo::Game::Cameras
