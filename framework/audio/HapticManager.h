#pragma once
// Plays one haptic pattern now: extended buttons, the haptic spawn manager and the coin senders
// call Haptic(). A pattern plays only while the manager registry's IsHapticEnabled switch and the
// player's stored vibration setting are both on. Playing a pattern announces it on
// HapticListeners (the headless trace prints these) and rumbles it, as HapticRumble describes, on
// the rumble device the platform installed (a game controller on the desktop), if any.

#include "engine/core/Event.h"
#include "framework/audio/HapticTypes.h"

namespace OrvaneSDKSlim
{

class HapticManager
{
public:
    // Pattern, defaultToRegularVibrate, allowVibrationOnLegacyDevices of every pattern played.
    static inline Lumo::Engine::Event<HapticTypes, bool, bool> HapticListeners;

    // True when the pattern was played (both switches on).
    static bool Haptic(HapticTypes i_Haptic, bool i_DefaultToRegularVibrate,
                       bool i_AllowVibrationOnLegacyDevices);

    // The registry exists and says so, and the stored vibration setting is on.
    static bool CanPlay();
};

} // namespace OrvaneSDKSlim
