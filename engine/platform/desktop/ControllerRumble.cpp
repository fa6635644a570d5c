/*
 * Turns rumble requests into SDL calls on one controller, which is opened on demand and kept
 * between plays. Each play first asks controller() for a handle that is still attached, so there
 * is no device event handling here.
 */
#include "engine/platform/desktop/ControllerRumble.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace Lumo::Engine
{

ControllerRumble::ControllerRumble()
{
    m_Started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!m_Started)
        Log::Info("Haptics: no game controller support ({}); nothing rumbles", SDL_GetError());
    // Installed even when SDL's subsystem failed to start; Play then finds no controller and
    // answers false.
    RumbleDevice::Install(this);
}

ControllerRumble::~ControllerRumble()
{
    // Another device may have been installed since, and it must stay. The controller is closed
    // before the subsystem it came from is shut down.
    if (RumbleDevice::Installed() == this)
        RumbleDevice::Install(nullptr);
    if (m_Controller != nullptr)
        SDL_GameControllerClose(m_Controller);
    if (m_Started)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::uint16_t ControllerRumble::MotorLevel(const float i_Strength)
{
    // Clamping first keeps the product within 16 bits: 0.5 gives 32768, and 1.0 or more gives
    // 65535.
    return static_cast<std::uint16_t>(std::lround(std::clamp(i_Strength, 0.0f, 1.0f) * 0xFFFF));
}

SDL_GameController* ControllerRumble::controller()
{
    if (!m_Started)
        return nullptr;
    if (m_Controller != nullptr && SDL_GameControllerGetAttached(m_Controller) == SDL_TRUE)
        return m_Controller;
    if (m_Controller != nullptr)
    {
        SDL_GameControllerClose(m_Controller);
        m_Controller = nullptr;
    }
    // A controller that fails to open leaves the pointer null, so the search goes on to the next
    // index.
    for (int index = 0; index < SDL_NumJoysticks() && m_Controller == nullptr; ++index)
        if (SDL_IsGameController(index) == SDL_TRUE)
            m_Controller = SDL_GameControllerOpen(index);
    return m_Controller;
}

bool ControllerRumble::Play(const Rumble& i_Rumble)
{
    // A negative length would turn into a huge unsigned one in the cast below.
    if (i_Rumble.Milliseconds <= 0)
        return false;
    SDL_GameController* const pad = controller();
    return pad != nullptr && SDL_GameControllerRumble(pad, MotorLevel(i_Rumble.LowFrequency),
                                                      MotorLevel(i_Rumble.HighFrequency),
                                                      static_cast<Uint32>(i_Rumble.Milliseconds)) == 0;
}

} // namespace Lumo::Engine
