#pragma once
// A joint that lets the two bodies turn about one axis only, optionally between two angles
// (degrees, -180..180, measured from the pose in which the joint first acted).

#include "engine/physics/Joint.h"

namespace Lumo::Engine
{

class HingeJoint final : public Joint
{
public:
    bool UseLimits() const { return m_UseLimits; }
    void SetUseLimits(bool i_UseLimits);
    float MinAngle() const { return m_MinAngle; }
    float MaxAngle() const { return m_MaxAngle; }
    // Angles are cut to -180..180; a minimum above the maximum swaps them.
    void SetLimits(float i_MinAngle, float i_MaxAngle);

    JointDescription Description() const override;
    void Reflect(Reflector& io_Reflector);

private:
    bool m_UseLimits = false;
    float m_MinAngle = -90.0f;
    float m_MaxAngle = 90.0f;
};

} // namespace Lumo::Engine
