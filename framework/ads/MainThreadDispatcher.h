#pragma once
// Carries work from other threads onto the main thread: the ad network delivers its notifications
// on its own thread, and the adapters post them here. Posting takes a lock and may happen from any
// thread; once per frame, on the main thread, the component takes everything posted so far under
// the same lock and runs it in posting order (outside the lock, so an action may post again; that
// runs in the next frame). A delayed action runs at the first frame at least that many seconds of
// real time after it was taken from the queue. One per scene; the ads facade adds it to its object.

#include "engine/core/Component.h"

#include <functional>
#include <mutex>
#include <vector>

namespace Lumo::Engine
{
class Reflector;
}

namespace OrvaneSDKSlim
{

class MainThreadDispatcher final : public Lumo::Engine::Component
{
public:
    using Action = std::function<void()>;

    // The dispatcher of the running scene, or null.
    static MainThreadDispatcher* Instance();
    static bool Exists() { return Instance() != nullptr; }
    // Any thread: run the action on the main thread at the next frame, or after i_DelaySeconds of
    // real time.
    static void Enqueue(Action i_Action);
    static void Enqueue(Action i_Action, double i_DelaySeconds);
    // Actions posted and not yet run (delayed ones included); main thread.
    static std::size_t PendingCount();

    void Reflect(Lumo::Engine::Reflector&) {}
    int ExecutionOrder() const override;
    // Runs what is due now; called by the per-frame call, and by tests.
    void Drain();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Posted
    {
        Action Run;
        double DelaySeconds = 0.0;
    };
    struct Delayed
    {
        Action Run;
        double DueTime = 0.0;
    };

    static inline std::mutex s_Lock;
    static inline std::vector<Posted> s_Queue;
    static inline MainThreadDispatcher* s_Instance = nullptr;
    std::vector<Delayed> m_Delayed;
};

} // namespace OrvaneSDKSlim
