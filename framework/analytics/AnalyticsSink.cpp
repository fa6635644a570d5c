/*
 * Hands an event to the outbox first, if one is set, and then to the listeners.
 */
#include "framework/analytics/AnalyticsSink.h"

#include "engine/prefs/EventOutbox.h"

namespace OrvaneSDKSlim
{

void AnalyticsSink::Log(std::string_view i_Service, std::string_view i_Name,
                        const std::string& i_Parameters) const
{
    if (m_Outbox != nullptr)
        m_Outbox->Append(i_Service, i_Name, i_Parameters);
    // The strings are copied only when somebody listens.
    if (EventLoggedListeners.Count() > 0)
        EventLoggedListeners.Invoke(std::string(i_Service), std::string(i_Name), i_Parameters);
}

} // namespace OrvaneSDKSlim
