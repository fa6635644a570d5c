#pragma once
// The start screen's play button: the press itself (not a bound Down) starts the level, without
// a click sound, so the run begins the moment the finger touches.

#include "engine/ui/PointerHandlers.h"
#include "game/ui/buttons/ButtonBase.h"

namespace Lumo::Game::UI
{

class ButtonPlay : public ButtonBase, public Engine::PointerDownHandler
{
public:
    void OnPointerDown(const Engine::PointerEventData& i_Event) override;

    void Reflect(Engine::Reflector& io_Reflector) { ButtonBase::Reflect(io_Reflector); }
};

} // namespace Lumo::Game::UI
