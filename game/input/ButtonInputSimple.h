#pragma once
// A surface that only reports taps (no drag): it stands beside the crosshair surface where a
// screen needs taps without moving the crosshair.

#include "game/input/ButtonInputBase.h"

namespace Lumo::Game::UI
{

class ButtonInputSimple : public ButtonInputBase
{
public:
    void Reflect(Engine::Reflector&) {}

protected:
    void Update() override;
};

} // namespace Lumo::Game::UI
