/*
 * Forwards a component's settings, velocities and pushes to a Bullet body while the component
 * belongs to a world, and falls back to its own fields or its object's transform while it does
 * not. Setters clamp and store a value, then report a real change to the WorldCore through
 * SettingsChanged. Velocity access, pushes and sleep control first ask LiveBody for the simulated
 * body, and a null answer means there is no world to act in. OnEnable and OnDisable enter and
 * leave the scene's world. Pose moves go through the proxy instead, where they wait as targets.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/Conversions.h"
#include "engine/physics/internal/WorldCore.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

namespace Lumo::Engine
{

using PhysicsInternal::BodyProxy;
using PhysicsInternal::ToBullet;
using PhysicsInternal::ToGlm;

namespace
{
// Bullet treats a mass of 0 as a static body, so a dynamic body must keep a mass above it.
constexpr float k_MinimumMass = 1e-4f;

// Turns an angular acceleration into the torque that causes it. Bullet stores the inverse world
// inertia tensor, so it is inverted back here; Bullet's own multiplication by the inverse then
// cancels it out.
btVector3 InertiaTimes(const btRigidBody& i_Body, glm::vec3 i_Value)
{
    return i_Body.getInvInertiaTensorWorld().inverse() * ToBullet(i_Value);
}
} // namespace

void Rigidbody::SetMass(float i_Mass)
{
    const float mass = std::max(i_Mass, k_MinimumMass);
    // Compares the clamped value, so SetMass(0) on a body already at 0.0001 reports no change.
    if (m_Mass == mass)
        return;
    m_Mass = mass;
    SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool i_IsKinematic)
{
    if (m_IsKinematic == i_IsKinematic)
        return;
    m_IsKinematic = i_IsKinematic;
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool i_UseGravity)
{
    if (m_UseGravity == i_UseGravity)
        return;
    m_UseGravity = i_UseGravity;
    SettingsChanged();
}

void Rigidbody::SetDrag(float i_Drag)
{
    const float drag = std::max(0.0f, i_Drag);
    if (m_Drag == drag)
        return;
    m_Drag = drag;
    SettingsChanged();
}

void Rigidbody::SetAngularDrag(float i_AngularDrag)
{
    const float drag = std::max(0.0f, i_AngularDrag);
    if (m_AngularDrag == drag)
        return;
    m_AngularDrag = drag;
    SettingsChanged();
}

void Rigidbody::SettingsChanged()
{
    if (m_Core != nullptr)
        m_Core->BodyChanged(*this);
}

// Ask for the body anew in each call instead of keeping the pointer, since waiting changes can
// rebuild it. A push made right after SetMass therefore meets a body that already has the new
// mass.
BodyProxy* Rigidbody::LiveBody() const
{
    return m_Core != nullptr ? m_Core->LiveBody(*this) : nullptr;
}

glm::vec3 Rigidbody::Velocity() const
{
    const BodyProxy* body = LiveBody();
    return body != nullptr ? ToGlm(body->Body->getLinearVelocity()) : m_Velocity;
}

void Rigidbody::SetVelocity(glm::vec3 i_Velocity)
{
    BodyProxy* body = LiveBody();
    if (body == nullptr)
    {
        // Kept as the starting velocity for when the body enters a world.
        m_Velocity = i_Velocity;
        return;
    }
    if (body->IsKinematic)
        return;
    body->Body->setLinearVelocity(ToBullet(i_Velocity));
    // Bullet does not wake a body when its velocity is set, so a sleeping one would not move. A
    // zero velocity gives no reason to wake it.
    if (i_Velocity != glm::vec3(0.0f))
        body->Body->activate(true);
}

glm::vec3 Rigidbody::AngularVelocity() const
{
    const BodyProxy* body = LiveBody();
    return body != nullptr ? ToGlm(body->Body->getAngularVelocity()) : m_AngularVelocity;
}

void Rigidbody::SetAngularVelocity(glm::vec3 i_AngularVelocity)
{
    BodyProxy* body = LiveBody();
    if (body == nullptr)
    {
        m_AngularVelocity = i_AngularVelocity;
        return;
    }
    if (body->IsKinematic)
        return;
    body->Body->setAngularVelocity(ToBullet(i_AngularVelocity));
    if (i_AngularVelocity != glm::vec3(0.0f))
        body->Body->activate(true);
}

glm::vec3 Rigidbody::Position() const
{
    return GetTransform().Position();
}

glm::quat Rigidbody::Rotation() const
{
    return GetTransform().Rotation();
}

glm::vec3 Rigidbody::WorldCenterOfMass() const
{
    const BodyProxy* body = LiveBody();
    return body != nullptr ? ToGlm(body->Body->getCenterOfMassPosition()) : GetTransform().Position();
}

void Rigidbody::AddForce(glm::vec3 i_Force, ForceMode i_Mode)
{
    BodyProxy* body = LiveBody();
    // A push without a simulated body is dropped, not stored for later as a velocity is.
    if (body == nullptr || body->IsKinematic)
        return;
    btRigidBody& bullet = *body->Body;
    switch (i_Mode)
    {
    case ForceMode::Force:
        bullet.applyCentralForce(ToBullet(i_Force));
        break;
    case ForceMode::Acceleration:
        // Bullet divides by the mass again: at mass 2, an acceleration of 5 becomes a force of 10,
        // which yields 5.
        bullet.applyCentralForce(ToBullet(i_Force * m_Mass));
        break;
    case ForceMode::Impulse:
        bullet.applyCentralImpulse(ToBullet(i_Force));
        break;
    case ForceMode::VelocityChange:
        bullet.applyCentralImpulse(ToBullet(i_Force * m_Mass));
        break;
    }
    bullet.activate(true);
}

void Rigidbody::AddForceAtPosition(glm::vec3 i_Force, glm::vec3 i_Position, ForceMode i_Mode)
{
    BodyProxy* body = LiveBody();
    if (body == nullptr || body->IsKinematic)
        return;
    btRigidBody& bullet = *body->Body;
    // Bullet expects the arm from the centre of mass, along world axes. A force of (0, 0, 10)
    // applied 2 units along x adds a torque of (0, -20, 0).
    const btVector3 arm = ToBullet(i_Position) - bullet.getCenterOfMassPosition();
    const bool perMass = i_Mode == ForceMode::Acceleration || i_Mode == ForceMode::VelocityChange;
    const btVector3 push = ToBullet(perMass ? i_Force * m_Mass : i_Force);
    if (i_Mode == ForceMode::Force || i_Mode == ForceMode::Acceleration)
        bullet.applyForce(push, arm);
    else
        bullet.applyImpulse(push, arm);
    bullet.activate(true);
}

void Rigidbody::AddTorque(glm::vec3 i_Torque, ForceMode i_Mode)
{
    BodyProxy* body = LiveBody();
    if (body == nullptr || body->IsKinematic)
        return;
    btRigidBody& bullet = *body->Body;
    switch (i_Mode)
    {
    case ForceMode::Force:
        bullet.applyTorque(ToBullet(i_Torque));
        break;
    case ForceMode::Acceleration:
        bullet.applyTorque(InertiaTimes(bullet, i_Torque));
        break;
    case ForceMode::Impulse:
        bullet.applyTorqueImpulse(ToBullet(i_Torque));
        break;
    case ForceMode::VelocityChange:
        bullet.applyTorqueImpulse(InertiaTimes(bullet, i_Torque));
        break;
    }
    bullet.activate(true);
}

void Rigidbody::AddExplosionForce(float i_Force, glm::vec3 i_Center, float i_Radius, float i_UpwardsModifier,
                                  ForceMode i_Mode)
{
    // Written as a negation so that a NaN radius is turned away too.
    if (!(i_Radius > 0.0f))
        return;
    BodyProxy* body = LiveBody();
    if (body == nullptr || body->IsKinematic)
        return;
    const glm::vec3 centerOfMass = ToGlm(body->Body->getCenterOfMassPosition());
    // With solid colliders the search starts at the largest float, so the centre of mass never
    // competes with their nearest points.
    float distance =
        body->Solids.empty() ? glm::distance(centerOfMass, i_Center) : std::numeric_limits<float>::max();
    for (const PhysicsInternal::ColliderProxy* part : body->Solids)
        distance = std::min(distance, glm::distance(part->Owner->ClosestPoint(i_Center), i_Center));
    if (distance >= i_Radius)
        return;
    // The lowered point affects only the direction; the falloff still uses i_Center. With the
    // centre at the origin, a modifier of 1 and the centre of mass at (3, 0, 0), the push runs
    // along (3, 1, 0).
    const glm::vec3 from = i_Center - glm::vec3(0.0f, i_UpwardsModifier, 0.0f);
    const glm::vec3 away = centerOfMass - from;
    const float length = glm::length(away);
    // Straight up when the two points all but coincide, which avoids dividing by a length near 0.
    const glm::vec3 direction = length > 1e-6f ? away / length : glm::vec3(0.0f, 1.0f, 0.0f);
    // A force of 100 with radius 10 and nearest point 2.5 away pushes with 75. It acts at the
    // centre of mass, so it adds no spin.
    AddForce(direction * (i_Force * (1.0f - distance / i_Radius)), i_Mode);
}

void Rigidbody::MovePosition(glm::vec3 i_Position)
{
    if (m_Proxy == nullptr)
    {
        GetTransform().SetPosition(i_Position);
        return;
    }
    // Position and rotation have separate flags, so moving one leaves the other without a target.
    // A later call before the target is used replaces the earlier one.
    m_Proxy->HasMovePosition = true;
    m_Proxy->MoveTarget.Position = i_Position;
}

void Rigidbody::MoveRotation(glm::quat i_Rotation)
{
    if (m_Proxy == nullptr)
    {
        GetTransform().SetRotation(i_Rotation);
        return;
    }
    m_Proxy->HasMoveRotation = true;
    // Only a unit quaternion is a pure rotation, so input that has drifted in length is corrected
    // here.
    m_Proxy->MoveTarget.Rotation = glm::normalize(i_Rotation);
}

void Rigidbody::Sleep()
{
    BodyProxy* body = LiveBody();
    if (body == nullptr || body->IsKinematic)
        return;
    // Both velocities are cleared first, or the body would carry on with its old motion once
    // woken.
    body->Body->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body->Body->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body->Body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp()
{
    BodyProxy* body = LiveBody();
    if (body != nullptr && !body->IsKinematic)
        body->Body->activate(true);
}

bool Rigidbody::IsSleeping() const
{
    const BodyProxy* body = LiveBody();
    return body != nullptr && !body->IsKinematic && body->Body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::OnEnable()
{
    // Without a world nothing happens here; a PhysicsWorld created later takes in the bodies
    // already enabled.
    if (PhysicsWorld* world = PhysicsWorld::Of(GetScene()))
        world->Core().AddBody(*this);
}

// The stored velocities are cleared on leaving, so those set afterwards, while disabled, survive
// until the next enable.
void Rigidbody::OnDisable()
{
    if (m_Core != nullptr)
        m_Core->RemoveBody(*this);
    // A body enabled again starts at rest.
    m_Velocity = glm::vec3(0.0f);
    m_AngularVelocity = glm::vec3(0.0f);
}

void Rigidbody::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("Mass", m_Mass);
    io_Reflector.Field("IsKinematic", m_IsKinematic);
    io_Reflector.Field("UseGravity", m_UseGravity);
    io_Reflector.Field("Drag", m_Drag);
    io_Reflector.Field("AngularDrag", m_AngularDrag);
    io_Reflector.Field("SweepsTriggers", m_SweepsTriggers);
    // Loaded values bypass the setters, so their limits are applied again here, followed by a
    // single change report for all fields.
    if (io_Reflector.Writes())
    {
        m_Mass = std::max(m_Mass, k_MinimumMass);
        m_Drag = std::max(0.0f, m_Drag);
        m_AngularDrag = std::max(0.0f, m_AngularDrag);
        SettingsChanged();
    }
}

} // namespace Lumo::Engine
