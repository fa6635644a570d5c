#pragma once
// Base of the components that lay buildings out around a level: it hears of every finished level
// build from the level spawner and of every game reset, for as long as it exists. Subclasses lay
// their rows out in levelSpawnCompletedCallback.

#include "engine/core/Component.h"

namespace Lumo::Game::Scenery
{

class BuidingsArrayBase : public Engine::Component
{
protected:
    BuidingsArrayBase() = default;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // A level has been built; nothing in the base.
    virtual void levelSpawnCompletedCallback() {}

private:
    // The rows keep their buildings through a reset: the next build lays them out anew.
    void gameResetCallback() {}
};

} // namespace Lumo::Game::Scenery
