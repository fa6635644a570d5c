/*
 * Turns pointer motion into drag events while the surface is held. Update compares the pointer
 * with the position kept from the previous frame, converts the difference to screen widths,
 * applies the configured axis inversion and passes it through sendDragEvent to the static
 * DragListeners.
 */
#include "game/input/ButtonInputDrag.h"

#include "engine/input/InputState.h"
#include "engine/input/ScreenDrag.h"
#include "engine/render/Screen.h"
#include "game/data/GameConfig.h"

#include <glm/geometric.hpp>

namespace Lumo::Game::UI
{

void ButtonInputDrag::Update()
{
    const glm::vec2 pointer = Engine::Input().Pointer().Position;
    if (m_IsDown && pointerMoved(pointer))
    {
        // Old minus new: the sign the hand-angle rules were tuned for.
        glm::vec2 drag = Engine::DragInScreenWidths(m_OldMousePosition - pointer,
                                                    static_cast<float>(Engine::Screen::Width()));
        if (const Data::GameConfig* const config = Data::GameConfig::Instance())
        {
            if (config->InputData.DragData.InvertedX)
                drag.x = -drag.x;
            if (config->InputData.DragData.InvertedY)
                drag.y = -drag.y;
        }
        sendDragEvent(drag, glm::length(drag), pointer);
    }
    // Stored while nothing is held too, so the next comparison spans a single frame.
    m_OldMousePosition = pointer;
}

void ButtonInputDrag::sendDragEvent(const glm::vec2 i_Drag, float, const glm::vec2 i_MouseScreenPosition)
{
    DragListeners.Invoke(i_Drag, i_MouseScreenPosition);
}

} // namespace Lumo::Game::UI
