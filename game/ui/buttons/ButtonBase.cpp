/*
 * Plays the interface click for a press through the shared SoundManager, and stays silent when
 * there is none.
 */
#include "game/ui/buttons/ButtonBase.h"

#include "framework/audio/SoundManager.h"

namespace Lumo::Game::UI
{

void ButtonBase::Down()
{
    playClickSound();
}

void ButtonBase::playClickSound()
{
    if (OrvaneSDKSlim::SoundManager* const sound = OrvaneSDKSlim::SoundManager::Instance())
        sound->PlayUIClickSound();
}

} // namespace Lumo::Game::UI
