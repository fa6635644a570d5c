#pragma once
// A short notice on the screens canvas telling the player that a level could not be loaded and the
// game moves on to the next one. It listens to the level spawner's build failures (the spawner has
// already chosen the next level) and shows its root for m_ShowSeconds of real time, so the notice
// keeps its length under slow motion and pause; a second failure meanwhile starts the time again.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>

namespace Lumo::Engine
{
class GameObject;
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class LevelSkippedNotice : public Engine::Component
{
public:
    void Reflect(Engine::Reflector& io_Reflector);

    bool IsShown() const;

    Engine::Ref<Engine::GameObject> m_Root; // the notice's card, hidden while there is nothing to tell
    float m_ShowSeconds = 4.0f;             // real seconds the notice stays on screen

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void buildFailedCallback(const std::string& i_Sentence);
    void setShown(bool i_Shown);
    Engine::Routine hideRoutine();

    Engine::RoutineHandle m_Hide;
};

} // namespace Lumo::Game::UI
