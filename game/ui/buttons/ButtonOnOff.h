#pragma once
// Shows or hides a set of objects on a tap: each listed object flips its own active flag.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/buttons/ButtonBase.h"

#include <vector>

namespace Lumo::Game::UI
{

class ButtonOnOff : public ButtonBase
{
public:
    void Down() override;

    void Reflect(Engine::Reflector& io_Reflector);

    // Scene data.
    std::vector<Engine::Ref<Engine::GameObject>> TargetObjects;
};

} // namespace Lumo::Game::UI
