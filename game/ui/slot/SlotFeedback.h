#pragma once
// The slot machine's sounds and vibrations in one place: the reels and the machine call these,
// which do nothing when the sound or haptic manager is absent (a test scene).

#include "framework/audio/SoundManager.h"
#include "game/managers/HapticSpawnManager.h"

namespace Lumo::Game::UI
{

void PlaySlotSound(OrvaneSDKSlim::SoundManager::eSoundName i_Name);
void PlaySlotHaptic(Managers::HapticSpawnManager::eEvent i_Event);

} // namespace Lumo::Game::UI
