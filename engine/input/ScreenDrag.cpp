/*
 * Divides a pixel drag by the screen width; the negated test also catches NaN.
 */
#include "engine/input/ScreenDrag.h"

namespace Lumo::Engine
{

glm::vec2 DragInScreenWidths(glm::vec2 i_Pixels, float i_ScreenWidth)
{
    if (!(i_ScreenWidth > 0.0f))
        return glm::vec2(0.0f);
    return i_Pixels / i_ScreenWidth;
}

} // namespace Lumo::Engine
