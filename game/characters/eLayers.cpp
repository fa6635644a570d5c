/*
 * Compares an object's layer number with one member's, for equality and not as a mask.
 */
#include "game/characters/eLayers.h"

#include "engine/core/GameObject.h"

namespace Lumo::Game
{

bool IsOnLayer(const Engine::GameObject& i_Object, const eLayers i_Layer)
{
    return i_Object.Layer() == LayerNumber(i_Layer);
}

} // namespace Lumo::Game
