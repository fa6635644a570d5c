#pragma once
// Scales its object's local scale from From to To: the pop of a counter's icon (a yoyo of two
// loops), the pulse of a map marker (endless yoyo).

#include "game/characters/animators/AnimatorBase.h"

#include <glm/vec3.hpp>

namespace OrvaneSDKSlim
{

class AnimatorScaler : public AnimatorBase
{
public:
    void ResetValues() override;
    void StartAnimation() override;

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    glm::vec3 From{1.0f};
    glm::vec3 To{1.0f};
};

} // namespace OrvaneSDKSlim
