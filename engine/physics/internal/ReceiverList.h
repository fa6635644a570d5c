#pragma once
// The PhysicsReceivers on one collider's object, looked up once and again only after receivers
// have been created or destroyed somewhere (which PhysicsReceiver::Generation tells), since a
// notice in every physics step for every pair must not search the object's components each time.

#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

namespace Lumo::Engine
{
class Component;
class GameObject;
class PhysicsReceiver;
} // namespace Lumo::Engine

namespace Lumo::Engine::PhysicsInternal
{

class ReceiverList
{
public:
    struct Entry
    {
        PhysicsReceiver* Receiver = nullptr;
        Component* Owner = nullptr;
        ObjectHandle Handle;
    };

    // The receivers on the object as they are now; only those active and enabled at the moment
    // of each call should be told (the caller checks, since a handler may change that).
    const std::vector<Entry>& Current(const GameObject& i_Object);

private:
    std::vector<Entry> m_Entries;
    std::uint64_t m_Generation = ~std::uint64_t{0};
};

} // namespace Lumo::Engine::PhysicsInternal
