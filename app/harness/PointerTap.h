#pragma once
// A finger's tap on an interface element: a pointer down and up at the middle of its rectangle,
// injected into engine input for the next frame's input phase, so covers, interactivity and
// press-acting buttons behave as for a person. The layout is refreshed first (overlay canvases are
// laid out in screen pixels). Script presses and the welcome-screen tap of the bots use it.

namespace Lumo::Engine
{
class CanvasSystem;
class RectTransform;
} // namespace Lumo::Engine

namespace Lumo::App::Sim
{

void TapMiddleOf(const Engine::RectTransform& i_Element, Engine::CanvasSystem& io_Canvases);

} // namespace Lumo::App::Sim
