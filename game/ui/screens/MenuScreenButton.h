#pragma once
// A menu button that opens or closes a screen by its registered name (for example the top bar's
// pause button opening "PausePanel", or a panel's close button). The scene binds the button's
// click to "MenuScreenButton.Down"; screens live in separate templates, so the screen is named,
// not referenced.

#include "engine/assets/EnumNames.h"
#include "game/ui/buttons/ButtonBase.h"

#include <string>

namespace Lumo::Game::UI
{

class MenuScreenButton : public ButtonBase
{
public:
    enum class eAction
    {
        Open,
        Close
    };

    void Down() override;
    void Reflect(Engine::Reflector& io_Reflector);

    std::string m_Screen;             // the screen's class name, as the menu registry knows it
    eAction m_Action = eAction::Open; // what a press does to it
};
LUMO_ENUM_NAMES(MenuScreenButton::eAction, Open, Close)

} // namespace Lumo::Game::UI
