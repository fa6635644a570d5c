/*
 * Supplies the angle limits of a hinge, which the world reads through Description. Changes here
 * touch only limits, so they are reported without marking the joint frames as moved.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/assets/Reflector.h"

#include <algorithm>
#include <utility>

namespace Lumo::Engine
{

void HingeJoint::SetUseLimits(bool i_UseLimits)
{
    if (m_UseLimits == i_UseLimits)
        return;
    m_UseLimits = i_UseLimits;
    DescriptionChanged();
}

void HingeJoint::SetLimits(float i_MinAngle, float i_MaxAngle)
{
    float low = std::clamp(i_MinAngle, -180.0f, 180.0f);
    float high = std::clamp(i_MaxAngle, -180.0f, 180.0f);
    // A call with 200 and -30 is first cut to 180 and -30, then swapped to -30..180.
    if (low > high)
        std::swap(low, high);
    if (low == m_MinAngle && high == m_MaxAngle)
        return;
    m_MinAngle = low;
    m_MaxAngle = high;
    DescriptionChanged();
}

JointDescription HingeJoint::Description() const
{
    JointDescription description;
    description.Type = JointType::Hinge;
    description.UseLimits = m_UseLimits;
    // The angles are passed even with limits off; UseLimits tells whether they apply.
    description.Min = m_MinAngle;
    description.Max = m_MaxAngle;
    return description;
}

void HingeJoint::Reflect(Reflector& io_Reflector)
{
    Joint::Reflect(io_Reflector);
    io_Reflector.Field("UseLimits", m_UseLimits);
    io_Reflector.Field("MinAngle", m_MinAngle);
    io_Reflector.Field("MaxAngle", m_MaxAngle);
    if (!io_Reflector.Writes())
        return;
    // Bad angles are reported here, not cut or swapped as in SetLimits. The order test covers the
    // two bounds not checked directly.
    if (m_MinAngle < -180.0f || m_MaxAngle > 180.0f || m_MinAngle > m_MaxAngle)
        io_Reflector.Fail("expected -180 <= MinAngle <= MaxAngle <= 180");
    DescriptionChanged();
}

} // namespace Lumo::Engine
