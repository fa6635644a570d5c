#pragma once
// The pause panel, opened by the top bar's pause button or the back key during play: while it is
// open the game is paused (PauseGame) and game time stands still; closing it (resume) gives both
// back. Its settings button opens the settings panel over it; quit asks the application to close
// through QuitListeners (the desktop player closes its window, flushing the store).

#include "engine/core/Event.h"
#include "framework/ui/menus/MenuScreenBase.h"

namespace Lumo::Game::UI
{

class PausePanel : public OrvaneSDKSlim::MenuManagerV1::MenuScreenBase
{
public:
    static inline Engine::Event<> QuitListeners;

    void Reflect(Engine::Reflector& io_Reflector) { MenuScreenBase::Reflect(io_Reflector); }

    void Open() override;
    void Close() override;
    // Bound to the quit button.
    void QuitDown();

    bool IsPausing() const { return m_IsPausing; }

protected:
    // A slow-motion ramp that was running when the panel opened must not move game time on.
    void LateUpdate() override;
    void OnDisable() override;

private:
    void resume();

    bool m_IsPausing = false;
    float m_TimeScaleBefore = 1.0f;
};

} // namespace Lumo::Game::UI
