#pragma once
// The hooks of the screen that hosts a slot machine: whether the lever is offered (ShowStop) and
// what happens when the machine closes, a pull is paid for, a pull is lost or a prize is closed.
// The base offers the lever and does nothing else.

#include "engine/core/Component.h"

namespace Lumo::Game::UI
{

class SlotMachineExtraControllerBase : public Engine::Component
{
public:
    virtual bool ShowStop() const { return true; }
    virtual void CloseAnimCompleted() {}
    virtual void RewardCompleted() {}
    virtual void AllStopCompletedFail() {}
    virtual void PrizeCompleted() {}
};

} // namespace Lumo::Game::UI
