/*
 * Flips the sound-effect mute through SoundManager, then redraws the button from what
 * StorageManager reports.
 */
#include "game/ui/buttons/ButtonSound.h"

#include "framework/audio/SoundManager.h"
#include "framework/core/StorageManager.h"

namespace Lumo::Game::UI
{

bool ButtonSound::isMuted() const
{
    const OrvaneSDKSlim::StorageManager* const storage = OrvaneSDKSlim::StorageManager::Instance();
    return storage != nullptr && storage->IsSFXMuted();
}

// ButtonAudioBase::Down() is not called, because it would click before the flip.
void ButtonSound::Down()
{
    if (OrvaneSDKSlim::SoundManager* const sound = OrvaneSDKSlim::SoundManager::Instance())
        sound->ToggleSFXMute();
    updateState(isMuted());
    playClickSound();
}

} // namespace Lumo::Game::UI
