#pragma once
// Removes its object after a delay, or when an animation event or a button asks. With the default
// delay of -1 (or any delay that is not positive) it only reacts to the two calls.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Managers
{

class Destroyer : public Engine::Component
{
public:
    // Removes the object at the end of the frame.
    void DestroyGO();
    // Switches the object off.
    void DisableGO();

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Start() override;

private:
    Engine::Routine destroyAfterDelay();

    float m_Delay = -1.0f; // game seconds
};

} // namespace Lumo::Game::Managers
