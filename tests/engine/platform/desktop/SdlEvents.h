/*
 * Each helper zeroes a whole SDL_Event, sets its type and fills in the union member that belongs
 * to that type, so fields such as the time stamp and window id stay zero. Nothing is queued here:
 * the caller hands the event to the code under test or pushes it itself.
 */
#pragma once
// Synthetic SDL events for the desktop backend's tests: what SDL would deliver, made by hand so
// the tests need no window or video driver.

#include <SDL_events.h>
#include <SDL_touch.h>

namespace Lumo::Engine::Tests
{

// Positions are in window coordinates. Passing SDL_TOUCH_MOUSEID as i_Which imitates a mouse event
// that SDL derives from a touch.
inline SDL_Event MouseButton(Uint32 i_Type, int i_X, int i_Y, Uint8 i_Button = SDL_BUTTON_LEFT,
                             Uint32 i_Which = 0)
{
    SDL_Event event{};
    event.type = i_Type;
    event.button.x = i_X;
    event.button.y = i_Y;
    event.button.button = i_Button;
    event.button.which = i_Which;
    return event;
}

inline SDL_Event MouseMotion(int i_X, int i_Y, Uint32 i_Which = 0)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = i_X;
    event.motion.y = i_Y;
    event.motion.which = i_Which;
    return event;
}

// Unlike the mouse helpers, i_X and i_Y are fractions of the window from 0 to 1. SDL_MOUSE_TOUCHID
// as i_Touch marks a touch derived from the mouse.
inline SDL_Event Finger(Uint32 i_Type, SDL_FingerID i_Finger, float i_X, float i_Y, SDL_TouchID i_Touch = 1)
{
    SDL_Event event{};
    event.type = i_Type;
    event.tfinger.touchId = i_Touch;
    event.tfinger.fingerId = i_Finger;
    event.tfinger.x = i_X;
    event.tfinger.y = i_Y;
    return event;
}

inline SDL_Event KeyEvent(Uint32 i_Type, SDL_Keycode i_Key, Uint8 i_Repeat = 0)
{
    SDL_Event event{};
    event.type = i_Type;
    event.key.keysym.sym = i_Key;
    event.key.repeat = i_Repeat;
    return event;
}

inline SDL_Event WindowEvent(SDL_WindowEventID i_Id, int i_Data1 = 0, int i_Data2 = 0)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(i_Id);
    event.window.data1 = i_Data1;
    event.window.data2 = i_Data2;
    return event;
}

inline SDL_Event Plain(Uint32 i_Type)
{
    SDL_Event event{};
    event.type = i_Type;
    return event;
}

} // namespace Lumo::Engine::Tests
