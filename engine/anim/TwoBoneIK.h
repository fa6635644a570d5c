#pragma once
// The analytic solver for a two-bone limb (thigh-shin-foot, upper arm-forearm-hand): the middle
// joint bends in the plane of the bend direction so that the end reaches the goal, found with the
// law of cosines rather than by iteration. A goal out of reach straightens the limb toward it; a
// goal at the limb's root leaves the limb as it is. Bone lengths never change.

#include "engine/core/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Lumo::Engine
{

struct TwoBoneIKGoal
{
    glm::vec3 Position{0.0f};
    float PositionWeight = 0.0f; // 0: the end stays where the animation put it
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float RotationWeight = 0.0f;
    glm::vec3 Hint{0.0f}; // a point the middle joint should bend toward (a knee or an elbow target)
    float HintWeight = 0.0f;
    // World direction the middle joint bends toward when neither the pose nor the hint tells (the
    // limb is straight). Need not be perpendicular to the limb.
    glm::vec3 FallbackBend{0.0f, 0.0f, 1.0f};
};

class TwoBoneIK
{
public:
    static void Solve(Transform& io_Upper, Transform& io_Lower, Transform& io_End,
                      const TwoBoneIKGoal& i_Goal);
};

} // namespace Lumo::Engine
