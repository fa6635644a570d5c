/*
 * Keeps the stored pointer position current each frame and sends no drag.
 */
#include "game/input/ButtonInputSimple.h"

#include "engine/input/InputState.h"

namespace Lumo::Game::UI
{

void ButtonInputSimple::Update()
{
    m_OldMousePosition = Engine::Input().Pointer().Position;
}

} // namespace Lumo::Game::UI
