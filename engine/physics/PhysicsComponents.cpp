/*
 * Ties each physics component class to the name asset files use for it, and registers the physics
 * settings as a config asset in the same call.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/ConvexMeshCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Lumo::Engine
{

void RegisterPhysicsComponents()
{
    // The string, not the class name, is what asset files refer to, so a class can be renamed in
    // code as long as its string stays the same.
    ComponentRegistry::Register<Rigidbody>("Rigidbody");
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
    ComponentRegistry::Register<ConvexMeshCollider>("ConvexMeshCollider");
    ComponentRegistry::Register<HingeJoint>("HingeJoint");
    ComponentRegistry::Register<ConeTwistJoint>("ConeTwistJoint");
    ConfigAsset<PhysicsSettings>::Register();
}

} // namespace Lumo::Engine
