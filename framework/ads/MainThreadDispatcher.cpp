/*
 * Hands actions posted from any thread to the main thread through one static queue that outlives
 * each dispatcher. Enqueue only appends under the lock; Update calls Drain, which swaps the queue
 * out, gives delayed actions their due time and runs what is due. Delayed actions then wait in the
 * component itself and end with it, while the installed instance empties the static queue in both
 * Awake and OnDestroy.
 */
#include "framework/ads/MainThreadDispatcher.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/core/eExecutionOrderBase.h"

#include <exception>
#include <utility>

namespace OrvaneSDKSlim
{

namespace
{
void RunGuarded(const MainThreadDispatcher::Action& i_Action)
{
    // An action that throws a std::exception, as calling an empty std::function does, is logged
    // here, so the rest of the batch still runs.
    try
    {
        i_Action();
    }
    catch (const std::exception& e)
    {
        Lumo::Engine::Log::Error("MainThreadDispatcher: an action failed: {}", e.what());
    }
}
} // namespace

MainThreadDispatcher* MainThreadDispatcher::Instance()
{
    return s_Instance;
}

void MainThreadDispatcher::Enqueue(Action i_Action)
{
    Enqueue(std::move(i_Action), 0.0);
}

void MainThreadDispatcher::Enqueue(Action i_Action, double i_DelaySeconds)
{
    const std::scoped_lock lock(s_Lock);
    s_Queue.push_back({std::move(i_Action), i_DelaySeconds});
}

std::size_t MainThreadDispatcher::PendingCount()
{
    const std::scoped_lock lock(s_Lock);
    return s_Queue.size() + (s_Instance != nullptr ? s_Instance->m_Delayed.size() : 0);
}

int MainThreadDispatcher::ExecutionOrder() const
{
    // Before the facade, so its per-frame poll sees what the notifications of this frame changed.
    return ToOrder(eExecutionOrderBase::AdsManager) - 1;
}

void MainThreadDispatcher::Awake()
{
    if (s_Instance != nullptr)
        return;
    s_Instance = this;
    // Whatever an earlier scene's threads posted after its dispatcher had gone is not for this one.
    const std::scoped_lock lock(s_Lock);
    s_Queue.clear();
}

void MainThreadDispatcher::Update()
{
    Drain();
}

void MainThreadDispatcher::Drain()
{
    std::vector<Posted> posted;
    {
        const std::scoped_lock lock(s_Lock);
        posted.swap(s_Queue);
    }
    const double now = Lumo::Engine::Time::UnscaledTime();
    std::vector<Action> due;
    for (Posted& item : posted)
    {
        // The delay counts from this drain, not from the call to Enqueue: 0.5 seconds drained at
        // 10.0 is due at 10.5. A zero or negative delay runs in this drain.
        if (item.DelaySeconds > 0.0)
            m_Delayed.push_back({std::move(item.Run), now + item.DelaySeconds});
        else
            due.push_back(std::move(item.Run));
    }
    for (const Action& action : due)
        RunGuarded(action);
    std::vector<Action> delayedDue;
    std::erase_if(m_Delayed,
                  [&](Delayed& io_Item)
                  {
                      if (io_Item.DueTime > now)
                          return false;
                      delayedDue.push_back(std::move(io_Item.Run));
                      return true;
                  });
    for (const Action& action : delayedDue)
        RunGuarded(action);
}

void MainThreadDispatcher::OnDestroy()
{
    // A second dispatcher that Awake turned away must not unregister the first one or empty its
    // queue.
    if (s_Instance != this)
        return;
    s_Instance = nullptr;
    // What was posted for this scene must not run in the next one.
    const std::scoped_lock lock(s_Lock);
    s_Queue.clear();
}

} // namespace OrvaneSDKSlim
