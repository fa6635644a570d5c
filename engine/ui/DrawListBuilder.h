#pragma once
// Turns a canvas walk into the frame's draw list: each graphic's local quads placed on screen by
// its world matrix, tinted by its drawn colour and group alpha, culled when fully transparent or
// outside its clipping area.

namespace Lumo::Engine
{

class CanvasWalk;
class UiDrawList;

void BuildDrawList(const CanvasWalk& i_Walk, UiDrawList& o_List);

} // namespace Lumo::Engine
