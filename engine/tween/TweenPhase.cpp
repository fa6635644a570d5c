/*
 * Registers a phase handler that reads both time deltas afresh each time it runs.
 */
#include "engine/tween/TweenPhase.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace Lumo::Engine
{

void InstallTweenPhase(Engine& io_Engine, TweenManager& io_Manager)
{
    // The handler holds the manager by reference, so the manager must outlive it.
    io_Engine.AddPhaseHandler(FramePhase::Tweens, [&io_Manager]
                              { io_Manager.Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

} // namespace Lumo::Engine
