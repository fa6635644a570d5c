#pragma once
// The desktop's rumble device: plays rumbles on the first connected game controller through SDL.
// While it lives it is the installed RumbleDevice; `lumo play` makes one beside its window. A
// controller is looked for at every play, so one plugged in mid-game rumbles at once, and one
// pulled out is let go; with none connected a play does nothing.

#include "engine/input/Rumble.h"

#include <cstdint>

struct _SDL_GameController;

namespace Lumo::Engine
{

class ControllerRumble final : public RumbleDevice
{
public:
    // Starts SDL's game controller subsystem; without it (no joystick support) every play does nothing.
    ControllerRumble();
    ~ControllerRumble() override;
    ControllerRumble(const ControllerRumble&) = delete;
    ControllerRumble& operator=(const ControllerRumble&) = delete;

    bool Play(const Rumble& i_Rumble) override;

    // A motor's strength as SDL takes it (0..0xFFFF), clamped.
    static std::uint16_t MotorLevel(float i_Strength);

private:
    // The open controller while it is attached, else the first connected one opened now; null when none.
    _SDL_GameController* controller();

    bool m_Started = false;
    _SDL_GameController* m_Controller = nullptr;
};

} // namespace Lumo::Engine
