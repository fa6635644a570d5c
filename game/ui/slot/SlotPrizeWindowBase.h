#pragma once
// A prize window of the slot machine: enabled by the machine when three of its symbol line up, it
// grants its prize at once (the coin window when it is closed) and announces it; its close button
// (CloseDown) plays the hide animations of its parts, switches the window off and lets the machine
// offer one more pull.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/ui/slot/PrizeData.h"

#include <cstdint>
#include <string>

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::UI
{

class SlotMachineV2;

class SlotPrizeWindowBase : public Engine::Component
{
public:
    // (prize type, skin name or empty, coins) of every prize granted.
    static inline Engine::Event<ePrize, const std::string&, std::int32_t> GrantedListeners;

    void Reflect(Engine::Reflector& io_Reflector);

    // Bound to the close button: closes for the machine this window lies under.
    void CloseDown();
    virtual void CloseDown(SlotMachineV2& io_Machine);

protected:
    void OnEnable() override;
    Engine::Routine closeRoutine(Engine::Ref<SlotMachineV2> i_Machine);

    bool m_IsButtonWorks = true; // the close button accepts one press per opening
};

} // namespace Lumo::Game::UI
