#pragma once
// Restarts the game from a menu: optionally first reports the level as lost (m_SetLevelFail,
// the pause screen's give-up), then resets the game.

#include "game/ui/buttons/ButtonBase.h"

namespace Lumo::Game::UI
{

class ButtonRestart : public ButtonBase
{
public:
    void Down() override;

    void Reflect(Engine::Reflector& io_Reflector);

    // Scene data: report game over as failed before the reset.
    bool m_SetLevelFail = false;
};

} // namespace Lumo::Game::UI
