#pragma once
// Moves its object's local position from From to To (an offset from From when IsRelative): slides of
// interface panels and floating props.

#include "game/characters/animators/AnimatorBase.h"

#include <glm/vec3.hpp>

namespace OrvaneSDKSlim
{

class AnimatorMover : public AnimatorBase
{
public:
    void ResetValues() override;
    void StartAnimation() override;

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    glm::vec3 From{0.0f};
    glm::vec3 To{0.0f};
};

} // namespace OrvaneSDKSlim
