/*
 * Raises one shared counter whenever a receiver is constructed, copied or destroyed; assignment
 * leaves it unchanged.
 */
#include "engine/physics/PhysicsReceiver.h"

namespace Lumo::Engine
{

PhysicsReceiver::PhysicsReceiver()
{
    ++s_Generation;
}

PhysicsReceiver::PhysicsReceiver(const PhysicsReceiver&)
{
    ++s_Generation;
}

PhysicsReceiver::~PhysicsReceiver()
{
    ++s_Generation;
}

} // namespace Lumo::Engine
