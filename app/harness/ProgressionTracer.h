#pragma once
// The trace lines of the player's progression: every reward claim (level, coins, multiplier),
// revive (how it was paid), shop purchase and try, and change of the worn player or gun skin, as
// event lines ("Claim", "Revive", "Purchase", "TryOnce", "SkinWorn"). The run's tracer holds one.

#include "app/harness/SimTrace.h"

#include <functional>

namespace Lumo::App::Sim
{

class ProgressionTracer
{
public:
    using Emit = std::function<void(SimTraceLine)>;

    explicit ProgressionTracer(Emit i_Emit);
    ProgressionTracer(const ProgressionTracer&) = delete;
    ProgressionTracer& operator=(const ProgressionTracer&) = delete;
    ~ProgressionTracer();

private:
    Emit m_Emit;
};

} // namespace Lumo::App::Sim
