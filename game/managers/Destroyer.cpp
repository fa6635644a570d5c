/*
 * Destroys or switches off its own object, either on request or through a routine that Start
 * launches to wait out the delay.
 */
#include "game/managers/Destroyer.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Lumo::Game::Managers
{

void Destroyer::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Delay", m_Delay);
}

void Destroyer::Start()
{
    // Zero and negative delays start no routine.
    if (m_Delay > 0.0f)
        StartRoutine(destroyAfterDelay());
}

Engine::Routine Destroyer::destroyAfterDelay()
{
    co_await Engine::WaitForSeconds(m_Delay);
    DestroyGO();
}

void Destroyer::DestroyGO()
{
    GetScene().Destroy(GetGameObject());
}

void Destroyer::DisableGO()
{
    GetGameObject().SetActive(false);
}

} // namespace Lumo::Game::Managers
