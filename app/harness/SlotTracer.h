#pragma once
// The slot machine's part of the headless trace: every pull, the symbols every reel locked on (and
// whether they win), every one more pull bought and every prize granted. The run's tracer owns
// one and hands it its lines; it subscribes when made and unsubscribes when it ends.

namespace Lumo::App::Sim
{

class SimTracer;

class SlotTracer
{
public:
    explicit SlotTracer(const SimTracer& i_Tracer);
    SlotTracer(const SlotTracer&) = delete;
    SlotTracer& operator=(const SlotTracer&) = delete;
    ~SlotTracer();

private:
    const SimTracer& m_Tracer;
};

} // namespace Lumo::App::Sim
