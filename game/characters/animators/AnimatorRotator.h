#pragma once
// Turns its object's local Euler angles (degrees) from From to To, each angle travelling its full
// distance so that 0 to 360 spins once: the swinging reward arrow, spinning icons.

#include "game/characters/animators/AnimatorBase.h"

#include <glm/vec3.hpp>

namespace OrvaneSDKSlim
{

class AnimatorRotator : public AnimatorBase
{
public:
    void ResetValues() override;
    void StartAnimation() override;

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    glm::vec3 From{0.0f};
    glm::vec3 To{0.0f};
};

} // namespace OrvaneSDKSlim
