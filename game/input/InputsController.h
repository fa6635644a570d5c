#pragma once
// Switches the scene's input surfaces to the configured input type: every surface whose type
// matches is active, every other one inactive (the crosshair type keeps the simple tap surface
// beside the crosshair surface). Runs when it is enabled and whenever the input type is changed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::UI
{

class ButtonInputBase;

class InputsController : public Engine::Component
{
public:
    void UpdateInput();

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void OnEnable() override;

    std::vector<Engine::Ref<ButtonInputBase>> m_Inputs;
};

} // namespace Lumo::Game::UI
