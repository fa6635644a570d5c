#pragma once
// Listens to everything a headless run traces and hands each line to a sink as it happens: the
// game manager's events and pre-callbacks, the level spawner's build notice, the analytics
// events, the changes of both game states, every character and target death and every write of a
// stored key. It subscribes when made and unsubscribes when it ends; make it before the scene
// boots so that the start-up is traced too.

#include "app/sim/SimTrace.h"

#include <functional>
#include <string>

namespace Lumo::App::Sim
{

class SimTracer
{
public:
    using Sink = std::function<void(const SimTraceLine&)>;

    explicit SimTracer(Sink i_Sink);
    SimTracer(const SimTracer&) = delete;
    SimTracer& operator=(const SimTracer&) = delete;
    ~SimTracer();

    // Adds a line of the given kind at the current frame and game time.
    void Emit(SimTraceLine i_Line) const;

private:
    void subscribeEvents();
    void subscribeStates();
    void subscribeDeaths();
    void subscribeStore();
    void unsubscribe();

    Sink m_Sink;
};

} // namespace Lumo::App::Sim
