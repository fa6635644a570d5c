/*
 * Forwards slot sounds, at volume 1, and haptic events to their managers, which are looked up on
 * each call and not kept.
 */
#include "game/ui/slot/SlotFeedback.h"

namespace Lumo::Game::UI
{

void PlaySlotSound(const OrvaneSDKSlim::SoundManager::eSoundName i_Name)
{
    if (OrvaneSDKSlim::SoundManager* const sound = OrvaneSDKSlim::SoundManager::Instance())
        sound->PlaySound(i_Name, 1.0f);
}

void PlaySlotHaptic(const Managers::HapticSpawnManager::eEvent i_Event)
{
    if (Managers::HapticSpawnManager* const haptics = Managers::HapticSpawnManager::Instance())
        haptics->Haptic(i_Event);
}

} // namespace Lumo::Game::UI
