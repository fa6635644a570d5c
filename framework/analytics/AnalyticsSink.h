#pragma once
// Where the service adapters put the events their services would receive: the durable outbox of the
// data folder (when the session has one) and the listeners of every logged event (the headless
// trace, tests). The analytics manager opens the outbox and hands it here; one sink serves all
// adapters of a manager.

#include "engine/core/Event.h"

#include <string>
#include <string_view>

namespace Lumo::Engine
{
class EventOutbox;
}

namespace OrvaneSDKSlim
{

class AnalyticsSink
{
public:
    // (service, event name, parameters as a JSON object): every event logged by any adapter.
    static inline Lumo::Engine::Event<const std::string&, const std::string&, const std::string&>
        EventLoggedListeners;

    // Null: events reach only the listeners.
    void SetOutbox(Lumo::Engine::EventOutbox* i_Outbox) { m_Outbox = i_Outbox; }
    Lumo::Engine::EventOutbox* Outbox() const { return m_Outbox; }

    // Stores the event (committed when this returns) and tells the listeners.
    void Log(std::string_view i_Service, std::string_view i_Name, const std::string& i_Parameters) const;

private:
    Lumo::Engine::EventOutbox* m_Outbox = nullptr;
};

} // namespace OrvaneSDKSlim
