/*
 * Ties the game's pause to the panel: Open takes it, LateUpdate holds the time scale at zero, and
 * Close or OnDisable gives it back through resume. m_IsPausing records that this panel took the
 * pause, so resume does nothing when called again or when the panel opened outside play.
 */
#include "game/ui/screens/PausePanel.h"

#include "engine/core/Time.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Application.h"
#include "framework/core/GameState.h"
#include "game/managers/GameManager.h"

namespace Lumo::Game::UI
{

using OrvaneSDKSlim::GameManagerV1::eGameState;

void PausePanel::Open()
{
    Managers::GameManager* const manager = Managers::GameManager::Instance();
    // Testing m_IsPausing keeps a second Open from saving the zero scale as the one to restore. In
    // a state other than Playing the panel still opens, but pauses nothing.
    if (!m_IsPausing && manager != nullptr && manager->GameState() == eGameState::Playing)
    {
        m_IsPausing = true;
        m_TimeScaleBefore = Engine::Time::TimeScale();
        manager->PauseGame();
        Engine::Time::SetTimeScale(0.0f);
    }
    MenuScreenBase::Open();
}

void PausePanel::Close()
{
    resume();
    MenuScreenBase::Close();
}

void PausePanel::QuitDown()
{
    if (OrvaneSDKSlim::SoundManager* const sound = OrvaneSDKSlim::SoundManager::Instance())
        sound->PlayUIClickSound();
    QuitListeners.Invoke();
}

void PausePanel::LateUpdate()
{
    if (m_IsPausing)
        Engine::Time::SetTimeScale(0.0f);
}

// Hidden without a close (a game reset hides every screen): the game must not stay frozen.
void PausePanel::OnDisable()
{
    if (!OrvaneSDKSlim::Application::IsQuitting())
        resume();
    MenuScreenBase::OnDisable();
}

void PausePanel::resume()
{
    if (!m_IsPausing)
        return;
    // Clearing the flag stops LateUpdate from forcing zero again. A scale of 0.5 saved by Open
    // comes back as 0.5, not as 1.
    m_IsPausing = false;
    Engine::Time::SetTimeScale(m_TimeScaleBefore);
    if (Managers::GameManager* const manager = Managers::GameManager::Instance())
        manager->UnPauseGame();
}

} // namespace Lumo::Game::UI
