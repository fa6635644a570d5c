#include "framework/audio/HapticManager.h"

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
    return storage != nullptr && storage->IsVibrationOn();
}

bool HapticManager::Haptic(HapticTypes i_Haptic, bool i_DefaultToRegularVibrate,
                           bool i_AllowVibrationOnLegacyDevices)
{
    if (!CanPlay())
        return false;
    HapticListeners.Invoke(i_Haptic, i_DefaultToRegularVibrate, i_AllowVibrationOnLegacyDevices);
    return true;
}

} // namespace OrvaneSDKSlim
