#pragma once
// Moves play on when a level ends, as long as the game has no level-end screens to do it: a won
// level is claimed and the next level is built, a lost level (a continue, when one is offered,
// is declined) is built again, both through the game manager's restart behind the screen cover.
// The persistent scene holds one; headless runs and `lumo play` rely on it so play never stops.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Managers
{

class LevelEndFallback : public Engine::Component
{
public:
    // Real seconds the ended level stays on screen before the cover closes over it.
    float DelaySeconds() const { return m_DelaySeconds; }

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    enum class eOutcome
    {
        Won,
        Lost
    };

    void levelWonCallback();
    void levelLostCallback();
    void gameResetCallback();
    void moveOnLater(eOutcome i_Outcome);
    Engine::Routine moveOnRoutine(eOutcome i_Outcome);

    float m_DelaySeconds = 1.5f;
    Engine::RoutineHandle m_Pending;
};

} // namespace Lumo::Game::Managers
