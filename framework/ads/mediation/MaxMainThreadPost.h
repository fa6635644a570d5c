#pragma once
// How a MAX adapter hands an SDK notification (raised on the SDK's thread) to itself on the main
// thread: the handler posts a call to the MainThreadDispatcher that runs only while the adapter,
// held by a Ref made on the main thread when it subscribed, still exists.

#include "engine/core/Ref.h"
#include "framework/ads/MainThreadDispatcher.h"

#include <utility>

namespace OrvaneSDKSlim
{

template <typename Adapter, typename Work>
void PostToAdapter(const Lumo::Engine::Ref<Adapter>& i_Adapter, Work i_Work, double i_DelaySeconds = 0.0)
{
    MainThreadDispatcher::Enqueue(
        [i_Adapter, work = std::move(i_Work)]
        {
            if (Adapter* const adapter = i_Adapter.Get())
                work(*adapter);
        },
        i_DelaySeconds);
}

} // namespace OrvaneSDKSlim
