/*
 * Supplies the settings of a cone-and-twist joint, which the world reads through Description. The
 * swing axis helps orient the joint frame, so changing it goes through FrameChanged, while spans
 * are mere limits and go through DescriptionChanged.
 */
#include "engine/physics/ConeTwistJoint.h"

#include "engine/assets/Reflector.h"

#include <algorithm>

namespace Lumo::Engine
{

void ConeTwistJoint::SetSwingAxis(glm::vec3 i_SwingAxis)
{
    if (m_SwingAxis == i_SwingAxis)
        return;
    m_SwingAxis = i_SwingAxis;
    FrameChanged();
}

void ConeTwistJoint::SetSpans(float i_SwingSpan1, float i_SwingSpan2, float i_TwistSpan)
{
    // Clamping comes before the comparison, so asking for 200 when the span is already 180 counts
    // as no change.
    const float swing1 = std::clamp(i_SwingSpan1, 0.0f, 180.0f);
    const float swing2 = std::clamp(i_SwingSpan2, 0.0f, 180.0f);
    const float twist = std::clamp(i_TwistSpan, 0.0f, 180.0f);
    if (swing1 == m_SwingSpan1 && swing2 == m_SwingSpan2 && twist == m_TwistSpan)
        return;
    m_SwingSpan1 = swing1;
    m_SwingSpan2 = swing2;
    m_TwistSpan = twist;
    DescriptionChanged();
}

JointDescription ConeTwistJoint::Description() const
{
    JointDescription description;
    description.Type = JointType::ConeTwist;
    // The main axis is not filled in here, since the base class holds it.
    description.SecondaryAxis = m_SwingAxis;
    description.SwingSpan1 = m_SwingSpan1;
    description.SwingSpan2 = m_SwingSpan2;
    description.TwistSpan = m_TwistSpan;
    return description;
}

void ConeTwistJoint::Reflect(Reflector& io_Reflector)
{
    Joint::Reflect(io_Reflector);
    io_Reflector.Field("SwingAxis", m_SwingAxis);
    io_Reflector.Field("SwingSpan1", m_SwingSpan1);
    io_Reflector.Field("SwingSpan2", m_SwingSpan2);
    io_Reflector.Field("TwistSpan", m_TwistSpan);
    if (!io_Reflector.Writes())
        return;
    // Spans read from outside are reported as errors, not clamped as in SetSpans.
    for (const float span : {m_SwingSpan1, m_SwingSpan2, m_TwistSpan})
        if (span < 0.0f || span > 180.0f)
            io_Reflector.Fail("expected spans within 0..180");
    DescriptionChanged();
}

} // namespace Lumo::Engine
