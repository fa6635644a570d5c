#pragma once
// Makes the physics components known to asset files by name (Rigidbody, BoxCollider,
// SphereCollider, CapsuleCollider, ConvexMeshCollider, HingeJoint, ConeTwistJoint). The application
// and the tests call it once before loading assets.

namespace Lumo::Engine
{

void RegisterPhysicsComponents();

} // namespace Lumo::Engine
