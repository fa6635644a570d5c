/*
 * Switches the input type and has a running scene's controller follow; without a scene or
 * controller, only the stored value changes.
 */
#include "game/data/InputData.h"

#include "engine/core/Scene.h"
#include "framework/core/Application.h"
#include "game/input/InputsController.h"

namespace Lumo::Game::Data
{

void InputData::SetInputType(const eInputType i_Type)
{
    // Stored first, because UpdateInput receives no type.
    m_InputType = i_Type;
    Engine::Scene* const scene = OrvaneSDKSlim::Application::CurrentScene();
    if (scene == nullptr)
        return;
    if (UI::InputsController* const controller = scene->FindObjectOfType<UI::InputsController>())
        controller->UpdateInput();
}

} // namespace Lumo::Game::Data
