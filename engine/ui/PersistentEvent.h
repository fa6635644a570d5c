#pragma once
// An interface event (a button's click) with two kinds of handler: the bindings of the scene data
// (persistent calls, run first, in their order) and the subscriptions of code (an Event, run
// after them). Raising it is safe when a handler destroys the object that owns the event.

#include "engine/core/Event.h"
#include "engine/ui/PersistentCall.h"

#include <vector>

namespace Lumo::Engine
{

class Reflector;

class PersistentEvent
{
public:
    Event<>& Listeners() { return m_Listeners; }
    std::vector<PersistentCall>& Calls() { return m_Calls; }
    const std::vector<PersistentCall>& Calls() const { return m_Calls; }

    void Invoke() const;

    void Reflect(Reflector& io_Reflector);

private:
    std::vector<PersistentCall> m_Calls;
    Event<> m_Listeners;
};

} // namespace Lumo::Engine
