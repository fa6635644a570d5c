#pragma once
// A notification of an ad SDK: raised on the SDK's own threads, so adding, removing and raising
// take a lock. A raise calls a copy of the handlers made under the lock, outside it. Handlers must
// not touch the game: they post their work to the MainThreadDispatcher.

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace OrvaneSDKSlim
{

template <typename... Args> class SdkNotification
{
public:
    using Handler = std::function<void(Args...)>;

    void Add(const void* i_Owner, Handler i_Handler)
    {
        const std::scoped_lock lock(m_Lock);
        m_Handlers.emplace_back(i_Owner, std::move(i_Handler));
    }
    void RemoveAll(const void* i_Owner)
    {
        const std::scoped_lock lock(m_Lock);
        std::erase_if(m_Handlers, [i_Owner](const auto& i_Entry) { return i_Entry.first == i_Owner; });
    }
    void Invoke(Args... i_Args) const
    {
        std::vector<std::pair<const void*, Handler>> handlers;
        {
            const std::scoped_lock lock(m_Lock);
            handlers = m_Handlers;
        }
        for (const auto& entry : handlers)
            entry.second(i_Args...);
    }

private:
    mutable std::mutex m_Lock;
    std::vector<std::pair<const void*, Handler>> m_Handlers;
};

} // namespace OrvaneSDKSlim
