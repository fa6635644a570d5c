/*
 * Switches the failed screen between its two looks. The level-failed callbacks choose the state
 * with ShowState and then raise the matching events, while Open hides the hostage notice before
 * the base class opens the screen.
 */
#include "game/ui/levelend/LevelFailScreen.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Lumo::Game::UI
{

void LevelFailScreen::GraphicData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("State", State);
    io_Reflector.Field("Object", Object);
}

void LevelFailScreen::Reflect(Engine::Reflector& io_Reflector)
{
    MenuScreenBaseV2::Reflect(io_Reflector);
    io_Reflector.Field("m_Graphics", m_Graphics);
    io_Reflector.Field("m_Restart", m_Restart);
    io_Reflector.Field("m_HostageDied", m_HostageDied);
}

void LevelFailScreen::ShowState(const eState i_State)
{
    m_State = i_State;
    if (Engine::Text* const restart = m_Restart.Get())
        restart->SetText(i_State == eState::Revive ? NoThanksText : RestartText);
    // Hiding everything first and showing in a second pass lets an object be listed under both
    // states; in a single pass a later entry could hide it again.
    for (const GraphicData& graphic : m_Graphics)
        if (Engine::GameObject* const object = graphic.Object.Get())
            object->SetActive(false);
    for (const GraphicData& graphic : m_Graphics)
        if (Engine::GameObject* const object = graphic.Object.Get();
            object != nullptr && graphic.State == i_State)
            object->SetActive(true);
}

void LevelFailScreen::Open()
{
    if (Engine::GameObject* const notice = m_HostageDied.Get())
        notice->SetActive(false);
    MenuScreenBaseV2::Open();
}

void LevelFailScreen::levelFailedCallback()
{
    // The state goes first, so anything that reacts to the event already finds the right objects
    // and button text.
    ShowState(eState::Revive);
    CheckNewEvent(eTypeEvent::GamePreOver);
}

void LevelFailScreen::levelFailedNoContinueCallback()
{
    ShowState(eState::LevelFail);
    CheckNewEvent(eTypeEvent::GameOver);
    CheckNewEvent(eTypeEvent::GameFail);
}

} // namespace Lumo::Game::UI
