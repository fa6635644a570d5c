/*
 * Holds the settings common to joints and passes changes to the physics world's core while one is
 * attached. Changes that move the anchors or axes are marked as such, so the core can tell them
 * from changes of limits or flags. In automatic mode a new body or anchor also clears
 * m_ConnectedAnchorKnown, since the old connected anchor no longer fits.
 */
#include "engine/physics/Joint.h"

#include "engine/assets/Reflector.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/WorldCore.h"

#include <glm/geometric.hpp>

namespace Lumo::Engine
{

void Joint::SetConnectedBody(Rigidbody* i_Body)
{
    if (m_ConnectedBody.Get() == i_Body)
        return;
    m_ConnectedBody = i_Body;
    // This must precede Changed, so that the core sees the anchor as unknown when it is notified.
    if (m_AutoConfigureConnectedAnchor)
        m_ConnectedAnchorKnown = false;
    Changed(true);
}

void Joint::SetAnchor(glm::vec3 i_Anchor)
{
    if (m_Anchor == i_Anchor)
        return;
    m_Anchor = i_Anchor;
    if (m_AutoConfigureConnectedAnchor)
        m_ConnectedAnchorKnown = false;
    Changed(true);
}

void Joint::SetAxis(glm::vec3 i_Axis)
{
    // Written as a negated comparison so that a NaN length is refused along with zero.
    if (!(glm::length(i_Axis) > 0.0f) || m_Axis == i_Axis)
        return;
    m_Axis = i_Axis;
    Changed(true);
}

void Joint::SetAutoConfigureConnectedAnchor(bool i_Auto)
{
    if (m_AutoConfigureConnectedAnchor == i_Auto)
        return;
    m_AutoConfigureConnectedAnchor = i_Auto;
    // Turning the automatic mode off keeps the present connected anchor, so there is nothing to
    // report.
    if (i_Auto)
    {
        m_ConnectedAnchorKnown = false;
        Changed(true);
    }
}

void Joint::SetConnectedAnchor(glm::vec3 i_Anchor)
{
    // An equal value still goes through while the anchor is unknown, because the call then marks
    // it as given.
    if (m_ConnectedAnchorKnown && m_ConnectedAnchor == i_Anchor)
        return;
    m_ConnectedAnchor = i_Anchor;
    // In automatic mode this holds until SetAnchor or SetConnectedBody next changes something.
    m_ConnectedAnchorKnown = true;
    Changed(true);
}

void Joint::SetBreakForce(float i_Force)
{
    if (m_BreakForce == i_Force)
        return;
    m_BreakForce = i_Force;
    Changed(false);
}

void Joint::SetEnableCollision(bool i_Enable)
{
    if (m_EnableCollision == i_Enable)
        return;
    m_EnableCollision = i_Enable;
    Changed(false);
}

void Joint::DescriptionChanged()
{
    Changed(false);
}

void Joint::FrameChanged()
{
    Changed(true);
}

void Joint::Changed(bool i_FramesMoved)
{
    if (m_Core != nullptr)
        m_Core->JointChanged(*this, i_FramesMoved);
}

void Joint::OnEnable()
{
    if (PhysicsWorld* world = PhysicsWorld::Of(GetScene()))
        world->Core().AddJoint(*this);
}

void Joint::OnDisable()
{
    // Needs no scene lookup, and does nothing for a joint that no core holds.
    if (m_Core != nullptr)
        m_Core->RemoveJoint(*this);
}

void Joint::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("ConnectedBody", m_ConnectedBody);
    io_Reflector.Field("Anchor", m_Anchor);
    io_Reflector.Field("Axis", m_Axis);
    io_Reflector.Field("AutoConfigureConnectedAnchor", m_AutoConfigureConnectedAnchor);
    io_Reflector.Field("ConnectedAnchor", m_ConnectedAnchor);
    io_Reflector.Field("BreakForce", m_BreakForce);
    io_Reflector.Field("EnableCollision", m_EnableCollision);
    if (!io_Reflector.Writes())
        return;
    if (!(glm::length(m_Axis) > 0.0f))
        io_Reflector.Fail("expected a non-zero Axis");
    // A connected anchor read from a file is meant as given unless the joint works it out.
    m_ConnectedAnchorKnown = !m_AutoConfigureConnectedAnchor;
    // Reading may have replaced the body, anchors and axis together, so the frames count as moved.
    Changed(true);
}

} // namespace Lumo::Engine
