/*
 * Filters SDL events down to a single pointer and a set of keys, and injects the result into an
 * InputState it does not own. Translate offers an event to the mouse, finger and key handlers in
 * turn, and each declines event types that are not its own. The mouse and finger handlers share
 * m_Down, which records who holds the pointer: a press is accepted only when it is None, and only
 * the holder can end it. SetSurface must have supplied the real sizes before positions are
 * meaningful, as both start at one by one.
 */
#include "engine/platform/desktop/SdlInputTranslator.h"

#include "engine/input/InputState.h"
#include "engine/platform/desktop/SdlKeyMap.h"

#include <SDL_events.h>
#include <SDL_touch.h>
#include <algorithm>
#include <glm/common.hpp>

namespace Lumo::Engine
{

SdlInputTranslator::SdlInputTranslator(InputState& io_Input) : m_Input(io_Input) {}

void SdlInputTranslator::SetSurface(const glm::ivec2 i_WindowSize, const glm::ivec2 i_DrawableSize)
{
    // A minimised window may report a zero size; keep dividing by something sane.
    m_WindowSize = glm::max(glm::vec2(i_WindowSize), glm::vec2(1.0f));
    m_DrawableSize = glm::max(glm::vec2(i_DrawableSize), glm::vec2(1.0f));
}

// Adding half a pixel aims at the pixel's centre. In an 800x600 window with a 1600x1200 drawable,
// (0, 0) becomes (0.5 * 2, 599.5 * 2) = (1, 1199), near the top of the bottom-left based screen.
glm::vec2 SdlInputTranslator::FromWindow(const float i_X, const float i_Y) const
{
    const glm::vec2 scale = m_DrawableSize / m_WindowSize;
    return {(i_X + 0.5f) * scale.x, (m_WindowSize.y - (i_Y + 0.5f)) * scale.y};
}

// Values outside 0..1 are clamped, so a touch past the edge lands on the border. On a drawable
// 1200 high, a y of 0.25 becomes 0.75 * 1200 = 900.
glm::vec2 SdlInputTranslator::FromNormalised(const float i_X, const float i_Y) const
{
    return {std::clamp(i_X, 0.0f, 1.0f) * m_DrawableSize.x,
            (1.0f - std::clamp(i_Y, 0.0f, 1.0f)) * m_DrawableSize.y};
}

// True means the event was of an input type, even if it was deliberately ignored and nothing was
// injected.
bool SdlInputTranslator::Translate(const SDL_Event& i_Event)
{
    return TranslateMouse(i_Event) || TranslateFinger(i_Event) || TranslateKey(i_Event);
}

void SdlInputTranslator::ReleaseAll()
{
    m_Input.InjectReleaseAll();
    // With no holder, the late button or finger release of the lifted press matches nothing and is
    // not injected a second time.
    m_Down = Source::None;
}

bool SdlInputTranslator::TranslateMouse(const SDL_Event& i_Event)
{
    switch (i_Event.type)
    {
    case SDL_MOUSEMOTION:
        // SDL repeats touches as mouse events; the finger events already said it.
        if (i_Event.motion.which != SDL_TOUCH_MOUSEID && m_Down != Source::Finger)
            m_Input.InjectPointerMove(
                FromWindow(static_cast<float>(i_Event.motion.x), static_cast<float>(i_Event.motion.y)));
        return true;
    // A press while a finger holds the pointer is swallowed, and its later release too, because
    // m_Down never became Mouse.
    case SDL_MOUSEBUTTONDOWN:
        if (i_Event.button.which != SDL_TOUCH_MOUSEID && i_Event.button.button == SDL_BUTTON_LEFT &&
            m_Down == Source::None)
        {
            m_Down = Source::Mouse;
            m_Input.InjectPointerDown(
                FromWindow(static_cast<float>(i_Event.button.x), static_cast<float>(i_Event.button.y)));
        }
        return true;
    case SDL_MOUSEBUTTONUP:
        if (i_Event.button.which != SDL_TOUCH_MOUSEID && i_Event.button.button == SDL_BUTTON_LEFT &&
            m_Down == Source::Mouse)
        {
            m_Down = Source::None;
            m_Input.InjectPointerUp(
                FromWindow(static_cast<float>(i_Event.button.x), static_cast<float>(i_Event.button.y)));
        }
        return true;
    default:
        return false;
    }
}

bool SdlInputTranslator::TranslateFinger(const SDL_Event& i_Event)
{
    if (i_Event.type != SDL_FINGERDOWN && i_Event.type != SDL_FINGERMOTION && i_Event.type != SDL_FINGERUP)
        return false;
    // The tfinger member of the event union is valid only for the finger types let through above.
    const SDL_TouchFingerEvent& finger = i_Event.tfinger;
    // SDL can mirror the mouse as touches; the mouse events already said it.
    if (finger.touchId == SDL_MOUSE_TOUCHID)
        return true;
    const glm::vec2 position = FromNormalised(finger.x, finger.y);
    if (i_Event.type == SDL_FINGERDOWN)
    {
        if (m_Down == Source::None)
        {
            m_Down = Source::Finger;
            // Meaningful only while m_Down is Finger; the later motion and release are matched
            // against it.
            m_Finger = finger.fingerId;
            m_Input.InjectPointerDown(position);
        }
        return true;
    }
    // A second finger, or one that touched while the mouse was held, changes nothing: its lifting
    // must not end the first finger's press.
    if (m_Down != Source::Finger || finger.fingerId != m_Finger)
        return true;
    if (i_Event.type == SDL_FINGERMOTION)
        m_Input.InjectPointerMove(position);
    else
    {
        m_Down = Source::None;
        m_Input.InjectPointerUp(position);
    }
    return true;
}

bool SdlInputTranslator::TranslateKey(const SDL_Event& i_Event)
{
    if (i_Event.type != SDL_KEYDOWN && i_Event.type != SDL_KEYUP)
        return false;
    // Auto-repeat is no new press: the key is still held.
    if (i_Event.key.repeat != 0)
        return true;
    // A key without a mapping injects nothing but still counts as handled.
    if (const std::optional<Key> key = KeyFromSdl(i_Event.key.keysym.sym))
    {
        if (i_Event.type == SDL_KEYDOWN)
            m_Input.InjectKeyDown(*key);
        else
            m_Input.InjectKeyUp(*key);
    }
    return true;
}

} // namespace Lumo::Engine
