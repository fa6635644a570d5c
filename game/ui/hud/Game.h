#pragma once
// The in-level screen: a menu screen whose events and root come from the scene.

#include "framework/ui/menus/MenuScreenBaseV2.h"

namespace Lumo::Game::UI
{

class Game : public MenuScreenBaseV2
{
public:
    void Reflect(Engine::Reflector& io_Reflector) { MenuScreenBaseV2::Reflect(io_Reflector); }
};

} // namespace Lumo::Game::UI
