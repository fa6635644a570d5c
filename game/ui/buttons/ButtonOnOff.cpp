/*
 * Flips the listed objects one by one, so a mixed set swaps: the shown ones hide and the hidden
 * ones appear.
 */
#include "game/ui/buttons/ButtonOnOff.h"

#include "engine/assets/Reflector.h"

namespace Lumo::Game::UI
{

void ButtonOnOff::Down()
{
    ButtonBase::Down();
    // Empty references are skipped.
    for (const Engine::Ref<Engine::GameObject>& target : TargetObjects)
        if (Engine::GameObject* const found = target.Get())
            found->SetActive(!found->ActiveSelf());
}

void ButtonOnOff::Reflect(Engine::Reflector& io_Reflector)
{
    ButtonBase::Reflect(io_Reflector);
    io_Reflector.Field("TargetObjects", TargetObjects);
}

} // namespace Lumo::Game::UI
