#pragma once
// Turns SDL's mouse, touch and key events into the input state's injections. The mouse acts as
// the one finger (left button only); a touch screen's first finger does the same, and while one
// of them is down the other is ignored, so a stray touch cannot start a second press. SDL's
// window coordinates (origin top-left, screen coordinates) become screen pixels (origin
// bottom-left, drawable pixels), which differ from window coordinates on high-dpi screens.

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>

union SDL_Event;

namespace Lumo::Engine
{

class InputState;

class SdlInputTranslator
{
public:
    explicit SdlInputTranslator(InputState& io_Input);

    // The window's size in screen coordinates and its drawable size in pixels.
    void SetSurface(glm::ivec2 i_WindowSize, glm::ivec2 i_DrawableSize);

    // Injects what the event means for the pointer or the keys; false when it is no input event.
    bool Translate(const SDL_Event& i_Event);

    // Lifts the pointer and every key (focus lost, window hidden) and forgets which finger or
    // button was down, so the next press starts afresh.
    void ReleaseAll();

    // A point in window coordinates (pixel indices from the top-left) as a screen pixel position:
    // the centre of the window pixel, flipped and scaled onto the drawable.
    glm::vec2 FromWindow(float i_X, float i_Y) const;
    // A touch position (0..1 over the window, from the top-left) as a screen pixel position.
    glm::vec2 FromNormalised(float i_X, float i_Y) const;

private:
    enum class Source
    {
        None,
        Mouse,
        Finger
    };

    bool TranslateMouse(const SDL_Event& i_Event);
    bool TranslateFinger(const SDL_Event& i_Event);
    bool TranslateKey(const SDL_Event& i_Event);

    InputState& m_Input;
    glm::vec2 m_WindowSize{1.0f};
    glm::vec2 m_DrawableSize{1.0f};
    Source m_Down = Source::None;
    std::int64_t m_Finger = 0;
};

} // namespace Lumo::Engine
