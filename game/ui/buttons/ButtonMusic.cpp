/*
 * Flips the music mute through SoundManager, then redraws the button from what StorageManager
 * reports.
 */
#include "game/ui/buttons/ButtonMusic.h"

#include "framework/audio/SoundManager.h"
#include "framework/core/StorageManager.h"

namespace Lumo::Game::UI
{

bool ButtonMusic::isMuted() const
{
    const OrvaneSDKSlim::StorageManager* const storage = OrvaneSDKSlim::StorageManager::Instance();
    return storage != nullptr && storage->IsMusicMuted();
}

// ButtonAudioBase::Down() is not called, because it would click before the flip.
void ButtonMusic::Down()
{
    if (OrvaneSDKSlim::SoundManager* const sound = OrvaneSDKSlim::SoundManager::Instance())
        sound->ToggleMusicMute();
    updateState(isMuted());
    playClickSound();
}

} // namespace Lumo::Game::UI
