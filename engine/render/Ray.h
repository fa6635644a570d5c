#pragma once
// A half-line from an origin along a unit direction: what the cameras hand to ray casts when the
// player points at the screen.

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace Lumo::Engine
{

struct Ray
{
    glm::vec3 Origin{0.0f};
    glm::vec3 Direction{0.0f, 0.0f, 1.0f}; // unit length

    Ray() = default;
    // The direction is normalised; a zero direction keeps the default forward.
    Ray(glm::vec3 i_Origin, glm::vec3 i_Direction)
        : Origin(i_Origin), Direction(glm::length(i_Direction) > 0.0f ? glm::normalize(i_Direction)
                                                                      : glm::vec3(0.0f, 0.0f, 1.0f))
    {
    }

    glm::vec3 GetPoint(float i_Distance) const { return Origin + Direction * i_Distance; }
};

} // namespace Lumo::Engine
