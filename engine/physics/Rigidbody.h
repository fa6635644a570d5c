#pragma once
// Puts its object under the physics simulation. A dynamic body is moved by gravity, forces and
// contacts, and after every physics step its object's pose is written back; setting the object's
// pose by hand teleports the body (keeping its velocity). A kinematic body follows its object
// instead: moving the object by hand or by a tween, or calling MovePosition / MoveRotation, moves
// the body in the next physics step, pushing dynamic bodies out of the way. The body's shape is
// made of the colliders on its object and on descendants that have no nearer Rigidbody.
//
// Settings can be changed at any time; forces and velocity changes only act while the body is
// enabled on an active object (it then belongs to its scene's PhysicsWorld).

#include "engine/core/Component.h"
#include "engine/physics/ForceMode.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Lumo::Engine
{

class Reflector;

namespace PhysicsInternal
{
class WorldCore;
struct BodyProxy;
} // namespace PhysicsInternal

class Rigidbody final : public Component
{
public:
    // Kilograms; values below 0.0001 are raised to it.
    float Mass() const { return m_Mass; }
    void SetMass(float i_Mass);
    bool IsKinematic() const { return m_IsKinematic; }
    void SetIsKinematic(bool i_IsKinematic);
    bool UseGravity() const { return m_UseGravity; }
    void SetUseGravity(bool i_UseGravity);
    // Per-second decay rates of the velocity and the spin: without other forces a speed v falls to
    // v * exp(-Drag * t). Negative values count as 0.
    float Drag() const { return m_Drag; }
    void SetDrag(float i_Drag);
    float AngularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float i_AngularDrag);

    // World units per second. A kinematic body answers the velocity of its last move and ignores
    // the setter.
    glm::vec3 Velocity() const;
    void SetVelocity(glm::vec3 i_Velocity);
    // Radians per second about the world axes.
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(glm::vec3 i_AngularVelocity);

    // The pose of the body's object.
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    // The centre of mass in world space (the object's position while the body is not simulated).
    glm::vec3 WorldCenterOfMass() const;

    // Pushes have no effect on kinematic bodies.
    void AddForce(glm::vec3 i_Force, ForceMode i_Mode = ForceMode::Force);
    void AddForceAtPosition(glm::vec3 i_Force, glm::vec3 i_Position, ForceMode i_Mode = ForceMode::Force);
    void AddTorque(glm::vec3 i_Torque, ForceMode i_Mode = ForceMode::Force);
    // A push away from i_Center whose strength falls linearly from i_Force at the centre to 0 at
    // i_Radius, measured to the nearest point of the body's colliders (to its centre of mass when it
    // has none). The direction runs from a point i_UpwardsModifier below the centre to the body's
    // centre of mass, so a positive modifier lifts what it pushes. A radius of 0 or less pushes
    // nothing.
    void AddExplosionForce(float i_Force, glm::vec3 i_Center, float i_Radius, float i_UpwardsModifier = 0.0f,
                           ForceMode i_Mode = ForceMode::Force);

    // Kinematic moves: the body travels to the pose in the next physics step (in one made from a
    // FixedUpdate, that step) and its object follows after it. On a dynamic body they teleport.
    void MovePosition(glm::vec3 i_Position);
    void MoveRotation(glm::quat i_Rotation);

    // A kinematic body whose triggers sweep the path of every step's move meets what lies between
    // two steps, which a fast small trigger would otherwise jump over. The notices of what its
    // triggers met come in the order they were met; what one passed through within a step is
    // told both its enter and its exit. Off by default; dynamic bodies ignore it.
    bool SweepsTriggers() const { return m_SweepsTriggers; }
    void SetSweepsTriggers(bool i_Sweeps) { m_SweepsTriggers = i_Sweeps; }

    // A sleeping body is not simulated until something touches it or it is woken.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void Reflect(Reflector& io_Reflector);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsInternal::WorldCore;

    // The simulated body, built first if changes are waiting; null while the body is not in a world.
    PhysicsInternal::BodyProxy* LiveBody() const;
    void SettingsChanged();

    PhysicsInternal::WorldCore* m_Core = nullptr;
    PhysicsInternal::BodyProxy* m_Proxy = nullptr;
    float m_Mass = 1.0f;
    bool m_IsKinematic = false;
    bool m_UseGravity = true;
    float m_Drag = 0.0f;
    float m_AngularDrag = 0.05f;
    bool m_SweepsTriggers = false;
    // Velocities given while the body is not in a world; it starts with them.
    glm::vec3 m_Velocity{0.0f};
    glm::vec3 m_AngularVelocity{0.0f};
};

} // namespace Lumo::Engine
