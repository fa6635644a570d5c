#pragma once
// Drags measured in screen widths: the same finger motion gives the same value on a narrow phone
// and a wide tablet. Both axes are divided by the width, so a drag keeps its direction.

#include <glm/vec2.hpp>

namespace Lumo::Engine
{

// i_Pixels / i_ScreenWidth on both axes; zero when the width is not positive (no screen yet).
glm::vec2 DragInScreenWidths(glm::vec2 i_Pixels, float i_ScreenWidth);

} // namespace Lumo::Engine
