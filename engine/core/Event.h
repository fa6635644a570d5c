#pragma once
// A multicast delegate. Raising it with no subscribers is fine; a raise works on a snapshot of the
// subscribers (one added during the raise waits for the next raise, one removed during it still
// runs). Subscriptions are removed by identity: the owner together with the member function, or all
// of an owner's subscriptions at once. Handlers whose owner is a scene object that has been destroyed
// are skipped, so a forgotten unsubscribe cannot call into freed memory.

#include "engine/core/Object.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Lumo::Engine
{

template <typename... Args> class Event
{
public:
    using Handler = std::function<void(Args...)>;

    // Subscribes a member function; adding the same owner and function twice subscribes it twice,
    // as a multicast delegate does.
    template <typename Owner> void Add(Owner* i_Owner, void (Owner::*i_Method)(Args...))
    {
        Subscription subscription;
        subscription.Owner = i_Owner;
        subscription.OwnerHandle = HandleOf(i_Owner);
        subscription.HasMethod = true;
        std::memcpy(subscription.Method, &i_Method, std::min(sizeof(i_Method), sizeof(subscription.Method)));
        subscription.Call = [i_Owner, i_Method](Args... i_Args) { (i_Owner->*i_Method)(i_Args...); };
        static_assert(sizeof(i_Method) <= sizeof(Subscription::Method));
        m_Subscriptions.push_back(std::move(subscription));
    }

    // Subscribes any callable under an owner key; remove it with RemoveAll(owner).
    template <typename Owner> void Add(Owner* i_Owner, Handler i_Handler)
    {
        Subscription subscription;
        subscription.Owner = i_Owner;
        subscription.OwnerHandle = HandleOf(i_Owner);
        subscription.Call = std::move(i_Handler);
        m_Subscriptions.push_back(std::move(subscription));
    }

    // Removes the most recent matching subscription, as removing a delegate does.
    template <typename Owner> void Remove(Owner* i_Owner, void (Owner::*i_Method)(Args...))
    {
        unsigned char method[sizeof(Subscription::Method)] = {};
        std::memcpy(method, &i_Method, std::min(sizeof(i_Method), sizeof(method)));
        for (auto it = m_Subscriptions.rbegin(); it != m_Subscriptions.rend(); ++it)
        {
            if (it->Owner == i_Owner && it->HasMethod && std::memcmp(it->Method, method, sizeof(method)) == 0)
            {
                m_Subscriptions.erase(std::next(it).base());
                return;
            }
        }
    }

    void RemoveAll(const void* i_Owner)
    {
        std::erase_if(m_Subscriptions, [i_Owner](const Subscription& i_S) { return i_S.Owner == i_Owner; });
    }

    void Clear() { m_Subscriptions.clear(); }
    // Adds every subscription of another event after this one's (combining two delegates).
    void Append(const Event& i_Other)
    {
        const std::vector<Subscription> added = i_Other.m_Subscriptions; // the other may be this one
        m_Subscriptions.insert(m_Subscriptions.end(), added.begin(), added.end());
    }
    std::size_t Count() const { return m_Subscriptions.size(); }

    void Invoke(Args... i_Args) const
    {
        if (m_Subscriptions.empty())
            return;
        const std::vector<Subscription> snapshot = m_Subscriptions;
        for (const Subscription& subscription : snapshot)
        {
            if (subscription.OwnerHandle.Generation != 0 && !Object::IsAlive(subscription.OwnerHandle))
                continue;
            subscription.Call(i_Args...);
        }
    }
    void operator()(Args... i_Args) const { Invoke(i_Args...); }

private:
    struct Subscription
    {
        const void* Owner = nullptr;
        ObjectHandle OwnerHandle;
        bool HasMethod = false;
        unsigned char Method[2 * sizeof(void*)] = {};
        Handler Call;
    };

    template <typename Owner> static ObjectHandle HandleOf(Owner* i_Owner)
    {
        if constexpr (std::is_base_of_v<Object, Owner>)
            return i_Owner ? i_Owner->Handle() : ObjectHandle{};
        else
            return ObjectHandle{};
    }

    std::vector<Subscription> m_Subscriptions;
};

} // namespace Lumo::Engine
