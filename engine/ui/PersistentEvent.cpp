#include "engine/ui/PersistentEvent.h"

#include "engine/assets/Reflector.h"

namespace Lumo::Engine
{

void PersistentEvent::Invoke() const
{
    // Copies: a handler may destroy the owner of this event while the others still run.
    const std::vector<PersistentCall> calls = m_Calls;
    const Event<> listeners = m_Listeners;
    for (const PersistentCall& call : calls)
        call.Invoke();
    listeners.Invoke();
}

void PersistentEvent::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("m_PersistentCalls", m_Calls);
}

} // namespace Lumo::Engine
