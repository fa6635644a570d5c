#pragma once
// A ball joint for ragdoll limbs: the connected body may swing within a cone around the axis and
// twist about it, within spans in degrees (0..180) measured from the pose in which the joint first
// acted. SwingSpan1 bounds the swing toward the swing axis, SwingSpan2 the swing across it.

#include "engine/physics/Joint.h"

namespace Lumo::Engine
{

class ConeTwistJoint final : public Joint
{
public:
    // In the object's own space; a zero or axis-parallel value lets the world pick one.
    glm::vec3 SwingAxis() const { return m_SwingAxis; }
    void SetSwingAxis(glm::vec3 i_SwingAxis);
    float SwingSpan1() const { return m_SwingSpan1; }
    float SwingSpan2() const { return m_SwingSpan2; }
    float TwistSpan() const { return m_TwistSpan; }
    // Spans are cut to 0..180.
    void SetSpans(float i_SwingSpan1, float i_SwingSpan2, float i_TwistSpan);

    JointDescription Description() const override;
    void Reflect(Reflector& io_Reflector);

private:
    glm::vec3 m_SwingAxis{0.0f, 1.0f, 0.0f};
    float m_SwingSpan1 = 45.0f;
    float m_SwingSpan2 = 45.0f;
    float m_TwistSpan = 45.0f;
};

} // namespace Lumo::Engine
