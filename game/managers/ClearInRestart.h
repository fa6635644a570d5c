#pragma once
// Empties its node on every game reset: a place for things made during play that do not live
// under the level root.

#include "engine/core/Component.h"

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Managers
{

class ClearInRestart : public Engine::Component
{
public:
    void Reflect([[maybe_unused]] Engine::Reflector& io_Reflector) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void gameResetCallback();
};

} // namespace Lumo::Game::Managers
