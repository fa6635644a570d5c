#pragma once
// Mix-in for components that want physics notices about the colliders on their own object:
//
//   class Gem : public Component, public PhysicsReceiver
//   {
//       void OnTriggerEnter(Collider& i_Other) override;
//   };
//
// Trigger notices come for every pair of a trigger collider and another collider of which at least
// one side has a Rigidbody (kinematic counts): enter in the physics step the two first overlap,
// stay in every later step, exit in the step they part, or at once when either collider is
// disabled, deactivated or destroyed. Both sides hear about it. Collision notices come when two
// solid colliders start touching (contacts are followed only while a receiver is there to hear
// them, so a receiver added to an object already touching something hears that contact begin).
// Only components that are enabled on an active object are told; a notice handler may change the
// scene freely. Notices go to the collider's own object, not to the object of its Rigidbody.

#include <cstdint>

namespace Lumo::Engine
{

class Collider;
class Joint;
struct Collision;

class PhysicsReceiver
{
public:
    virtual ~PhysicsReceiver();

    virtual void OnTriggerEnter([[maybe_unused]] Collider& i_Other) {}
    virtual void OnTriggerStay([[maybe_unused]] Collider& i_Other) {}
    virtual void OnTriggerExit([[maybe_unused]] Collider& i_Other) {}
    virtual void OnCollisionEnter([[maybe_unused]] const Collision& i_Collision) {}
    // A joint on this object broke under a load above its break force (it is destroyed at the end
    // of the frame).
    virtual void OnJointBreak([[maybe_unused]] Joint& i_Joint) {}

    // Changes whenever a receiver is created or destroyed, so the physics world knows when the
    // receivers it looked up for an object may be out of date.
    static std::uint64_t Generation() { return s_Generation; }

protected:
    PhysicsReceiver();
    PhysicsReceiver(const PhysicsReceiver&);
    PhysicsReceiver& operator=(const PhysicsReceiver&) = default;

private:
    static inline std::uint64_t s_Generation = 0;
};

} // namespace Lumo::Engine
