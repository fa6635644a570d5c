#pragma once
// Base of the full-screen input surfaces: an interface element that turns a finger on the screen
// into the game's static tap-down and tap-up events (the player character starts and stops firing
// on them). A surface enabled while a finger is already down takes that finger over, so switching
// the input type mid-touch neither loses the touch nor leaves firing stuck on.
//
// The pointer handlers, the touch state and the take-over are shared here; the variants add what
// they do with the finger's motion each frame.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/ui/PointerHandlers.h"
#include "game/data/InputData.h"

#include <glm/vec2.hpp>

namespace Lumo::Game::UI
{

class ButtonInputBase : public Engine::Component,
                        public Engine::PointerDownHandler,
                        public Engine::PointerUpHandler
{
public:
    using eInputType = Data::eInputType;
    // (pointer screen position, pixels)
    using TapListener = Engine::Event<glm::vec2>;
    using TapUpListener = Engine::Event<>;

    static inline TapListener TapDownListeners;
    static inline TapUpListener TapUpListeners;

    virtual eInputType InputType() const { return eInputType::Crosshair; }

    void OnPointerDown(const Engine::PointerEventData& i_Event) override { pointerDown(i_Event.Position); }
    void OnPointerUp(const Engine::PointerEventData&) override { pointerUp(); }

    bool IsDown() const { return m_IsDown; }

protected:
    ButtonInputBase() = default;

    void OnEnable() override;

    virtual void sendTapDownEvent(glm::vec2 i_MouseScreenPosition);
    virtual void sendTapUpEvent();
    virtual void sendDragEvent(glm::vec2 i_Drag, float i_Power, glm::vec2 i_MouseScreenPosition);

    // What a press and a release do; the crosshair surface adds its icon's show and hide.
    virtual void pointerDown(glm::vec2 i_Position);
    virtual void pointerUp();

    // The pointer's motion since the previous frame is beyond noise on either axis.
    bool pointerMoved(glm::vec2 i_Pointer) const;

    bool m_IsDown = false;
    glm::vec2 m_OldMousePosition{0.0f}; // pointer of the previous frame, screen pixels

private:
    Engine::Routine takeOverRoutine();
};

} // namespace Lumo::Game::UI
