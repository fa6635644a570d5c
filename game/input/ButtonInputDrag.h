#pragma once
// The drag-aiming surface: while a finger is down, each frame's motion becomes a drag vector in
// screen widths (the same motion gives the same vector on any screen) on DragListeners, which the
// player character turns into hand angles.

#include "game/input/ButtonInputBase.h"

namespace Lumo::Game::UI
{

class ButtonInputDrag : public ButtonInputBase
{
public:
    // (drag in screen widths, pointer screen position in pixels)
    using DragListener = Engine::Event<glm::vec2, glm::vec2>;

    static inline DragListener DragListeners;

    eInputType InputType() const override { return eInputType::Drag; }

    void Reflect(Engine::Reflector&) {}

protected:
    void Update() override;
    void sendDragEvent(glm::vec2 i_Drag, float i_Power, glm::vec2 i_MouseScreenPosition) override;
};

} // namespace Lumo::Game::UI
