#pragma once
// Skips to the next level from a menu: raises the current level by one and resets the game.

#include "game/ui/buttons/ButtonBase.h"

namespace Lumo::Game::UI
{

class ButtonNextLevel : public ButtonBase
{
public:
    void Down() override;

    void Reflect(Engine::Reflector& io_Reflector) { ButtonBase::Reflect(io_Reflector); }
};

} // namespace Lumo::Game::UI
