/*
 * Brings the layout up to date, then queues a press and a release at an element's middle.
 */
#include "app/harness/PointerTap.h"

#include "engine/input/InputState.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"

#include <array>

namespace Lumo::App::Sim
{

void TapMiddleOf(const Engine::RectTransform& i_Element, Engine::CanvasSystem& io_Canvases)
{
    io_Canvases.Refresh();
    const std::array<glm::vec3, 4> corners = i_Element.WorldCorners();
    // The mean of two opposite corners, which holds for a rotated rectangle too: (100, 40) and
    // (300, 80) give (200, 60).
    const glm::vec2 centre = glm::vec2(corners[0] + corners[2]) * 0.5f;
    Engine::Input().InjectPointerDown(centre);
    Engine::Input().InjectPointerUp(centre);
}

} // namespace Lumo::App::Sim
