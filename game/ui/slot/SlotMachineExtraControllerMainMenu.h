#pragma once
// The slot machine's host on the main menu: a pull is free when the free-pull timer has run out or
// a pull was just paid for; the countdown to the next free pull shows while none is ready. A free
// pull's result (a loss, or a closed prize window) starts the timer again, and the coin price of
// one more pull starts over whenever a free pull becomes ready. Leaving presses m_ButtonOnOff, the
// button that closes the machine's screen.

#include "engine/core/Ref.h"
#include "game/ui/slot/SlotMachineExtraControllerBase.h"

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::UI
{

class ButtonBase;
class HoursMinutesTime;
class OneMoreController;
class SlotMachineV2;

class SlotMachineExtraControllerMainMenu : public SlotMachineExtraControllerBase
{
public:
    static constexpr float k_RefreshSeconds = 0.45f;

    void Reflect(Engine::Reflector& io_Reflector);

    bool ShowStop() const override;
    void CloseAnimCompleted() override;
    void RewardCompleted() override;
    void AllStopCompletedFail() override;
    void PrizeCompleted() override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void refresh();
    void resultShown();
    void clearMultipler() const;

    Engine::Ref<ButtonBase> m_ButtonOnOff;
    Engine::Ref<HoursMinutesTime> m_TimerText;
    Engine::Ref<SlotMachineV2> m_SlotMachine;
    Engine::Ref<OneMoreController> m_OneMoreController;
    bool m_OldShowStop = false;
    bool m_IsReward = false;
    float m_TimeUpdate = -1.0f;
};

} // namespace Lumo::Game::UI
