/*
 * Checks two switches, tells the listeners about the pattern, then rumbles it on a device if one
 * is installed. The result tells whether the switches allowed it, not whether a motor ran.
 */
#include "framework/audio/HapticManager.h"

#include "framework/audio/HapticRumble.h"
#include "framework/core/Managers.h"
#include "framework/core/StorageManager.h"

namespace OrvaneSDKSlim
{

bool HapticManager::CanPlay()
{
    if (Managers::IsInstanceNull())
        return false;
    const Managers* const registry = Managers::Instance();
    if (registry == nullptr || !registry->IsHapticEnabled)
        return false;
    const StorageManager* const storage = StorageManager::Instance();
    // Missing storage counts as vibration off.
    return storage != nullptr && storage->IsVibrationOn();
}

bool HapticManager::Haptic(HapticTypes i_Haptic, bool i_DefaultToRegularVibrate,
                           bool i_AllowVibrationOnLegacyDevices)
{
    if (!CanPlay())
        return false;
    HapticListeners.Invoke(i_Haptic, i_DefaultToRegularVibrate, i_AllowVibrationOnLegacyDevices);
    if (Lumo::Engine::RumbleDevice* const device = Lumo::Engine::RumbleDevice::Installed())
    {
        const Lumo::Engine::Rumble rumble = RumbleOf(i_Haptic);
        // HapticTypes::None has 0 ms, so it reaches the listeners and returns true but leaves the
        // device alone.
        if (rumble.Milliseconds > 0)
            device->Play(rumble);
    }
    return true;
}

} // namespace OrvaneSDKSlim
