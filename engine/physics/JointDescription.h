#pragma once
// What kind of constraint a joint asks for and its limits, for the physics world. Angles are in
// degrees.

#include <glm/vec3.hpp>

namespace Lumo::Engine
{

enum class JointType
{
    Hinge,    // one turning axis (the joint's axis), optionally limited
    ConeTwist // a ball joint whose swing stays in a cone and whose twist about the axis is limited
};

struct JointDescription
{
    JointType Type = JointType::Hinge;
    // A second direction in the body's space fixing the joint frame about the axis; zero lets the
    // world pick one at right angles to the axis.
    glm::vec3 SecondaryAxis{0.0f};
    bool UseLimits = false;   // hinge
    float Min = 0.0f;         // hinge, -180..180
    float Max = 0.0f;         // hinge, -180..180
    float SwingSpan1 = 45.0f; // cone-twist: swing toward the secondary axis
    float SwingSpan2 = 45.0f; // cone-twist: swing across it
    float TwistSpan = 45.0f;  // cone-twist: twist either way about the axis
};

} // namespace Lumo::Engine
