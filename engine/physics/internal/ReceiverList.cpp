/*
 * Keeps an object's receivers until the global receiver generation changes; a rebuild overwrites
 * the returned list, so a caller running handlers copies the entry it uses first.
 */
#include "engine/physics/internal/ReceiverList.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsReceiver.h"

namespace Lumo::Engine::PhysicsInternal
{

const std::vector<ReceiverList::Entry>& ReceiverList::Current(const GameObject& i_Object)
{
    if (m_Generation == PhysicsReceiver::Generation())
        return m_Entries;
    m_Generation = PhysicsReceiver::Generation();
    m_Entries.clear();
    for (Component* component : i_Object.GetComponents<Component>())
        if (auto* receiver = dynamic_cast<PhysicsReceiver*>(component))
            m_Entries.push_back({receiver, component, component->Handle()});
    return m_Entries;
}

} // namespace Lumo::Engine::PhysicsInternal
