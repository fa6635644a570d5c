/*
 * Ties the SoundManager class to the string "SoundManager" in the engine's component registry.
 */
#include "framework/audio/FrameworkAudioTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/audio/SoundManager.h"

namespace OrvaneSDKSlim
{

void RegisterFrameworkAudioTypes()
{
    Lumo::Engine::ComponentRegistry::Register<SoundManager>("SoundManager");
}

} // namespace OrvaneSDKSlim
