#pragma once
// A welcome panel driven only by its event lists (which game events show and hide it come from
// the scene); the tap that starts the level is Screen_Welcome's.

#include "framework/ui/menus/MenuScreenBaseV2.h"

namespace Lumo::Game::UI
{

class Welcome : public MenuScreenBaseV2
{
public:
    void Reflect(Engine::Reflector& io_Reflector) { MenuScreenBaseV2::Reflect(io_Reflector); }
};

} // namespace Lumo::Game::UI
