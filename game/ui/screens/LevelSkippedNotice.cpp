#include "game/ui/screens/LevelSkippedNotice.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "game/managers/LevelSpawner.h"

namespace Lumo::Game::UI
{

void LevelSkippedNotice::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Root", m_Root);
    io_Reflector.Field("m_ShowSeconds", m_ShowSeconds);
}

bool LevelSkippedNotice::IsShown() const
{
    const Engine::GameObject* const root = m_Root.Get();
    return root != nullptr && root->ActiveSelf();
}

void LevelSkippedNotice::OnEnable()
{
    Component::OnEnable();
    Managers::LevelSpawner::BuildFailedListeners.Add(this, &LevelSkippedNotice::buildFailedCallback);
}

// Switched off, it cannot time its end, so it takes the notice down with it.
void LevelSkippedNotice::OnDisable()
{
    Component::OnDisable();
    Managers::LevelSpawner::BuildFailedListeners.Remove(this, &LevelSkippedNotice::buildFailedCallback);
    m_Hide = {};
    setShown(false);
}

// The sentence names files for the log; the player reads the card's own words.
void LevelSkippedNotice::buildFailedCallback(const std::string&)
{
    StopRoutine(m_Hide);
    setShown(true);
    m_Hide = StartRoutine(hideRoutine());
}

void LevelSkippedNotice::setShown(const bool i_Shown)
{
    if (Engine::GameObject* const root = m_Root.Get())
        root->SetActive(i_Shown);
}

Engine::Routine LevelSkippedNotice::hideRoutine()
{
    co_await Engine::WaitForSecondsRealtime(m_ShowSeconds);
    m_Hide = {};
    setShown(false);
}

} // namespace Lumo::Game::UI
