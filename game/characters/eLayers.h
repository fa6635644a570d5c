#pragma once
// The physics layers the game casts rays against and sorts objects into. A member's value is the
// layer's number in the project's table (assets/project/TagsAndLayers.json), where layer 0 stays
// the engine's "Default" for objects nobody sorted; so a member can be handed straight to the
// physics layer masks (Layers::MaskOf(eLayers::Ground, eLayers::Target)) and to SetLayer.

#include "engine/assets/EnumNames.h"

namespace Lumo::Engine
{
class GameObject;
}

namespace Lumo::Game
{

enum class eLayers
{
    Character = 1,
    Ground = 2,
    Target = 3,
    UI = 4
};
LUMO_ENUM_NAMES(eLayers, Character, Ground, Target, UI)

constexpr int LayerNumber(const eLayers i_Layer)
{
    return static_cast<int>(i_Layer);
}

bool IsOnLayer(const Engine::GameObject& i_Object, eLayers i_Layer);

} // namespace Lumo::Game
