/*
 * Activates the surfaces whose type equals the configured one and deactivates the rest, on enable
 * and on each UpdateInput call.
 */
#include "game/input/InputsController.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "game/data/GameConfig.h"
#include "game/input/ButtonInputBase.h"

namespace Lumo::Game::UI
{

void InputsController::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Inputs", m_Inputs);
}

void InputsController::OnEnable()
{
    Component::OnEnable();
    UpdateInput();
}

void InputsController::UpdateInput()
{
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    // Without a configuration, the type of a default InputData decides.
    const Data::eInputType selected =
        config != nullptr ? config->InputData.InputType() : Data::InputData{}.InputType();
    for (const Engine::Ref<ButtonInputBase>& input : m_Inputs)
        if (ButtonInputBase* const surface = input.Get())
            surface->GetGameObject().SetActive(surface->InputType() == selected);
}

} // namespace Lumo::Game::UI
