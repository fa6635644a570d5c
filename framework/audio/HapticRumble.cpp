#include "framework/audio/HapticRumble.h"

namespace OrvaneSDKSlim
{

Lumo::Engine::Rumble RumbleOf(const HapticTypes i_Haptic)
{
    // {heavy motor, light motor, milliseconds}: impacts are short, notifications longer; a
    // controller's motors need some 20 ms to be felt at all.
    switch (i_Haptic)
    {
    case HapticTypes::Selection:
        return {0.0f, 0.25f, 20}; // a faint tick of the light motor: a reel stopping, a toggle
    case HapticTypes::Success:
        return {0.3f, 0.6f, 140}; // a bright, longer buzz: a win
    case HapticTypes::Warning:
        return {0.45f, 0.45f, 160}; // even and firm
    case HapticTypes::Failure:
        return {0.7f, 0.5f, 260}; // the longest and heaviest: a death, a lost level
    case HapticTypes::LightImpact:
        return {0.15f, 0.35f, 35}; // a hit landing
    case HapticTypes::MediumImpact:
        return {0.4f, 0.5f, 60}; // a kill
    case HapticTypes::HeavyImpact:
        return {0.8f, 0.6f, 90}; // an explosion
    case HapticTypes::RigidImpact:
        return {0.2f, 0.8f, 30}; // a hard, short knock: the slot lever
    case HapticTypes::SoftImpact:
        return {0.45f, 0.1f, 60}; // a dull thud of the heavy motor: the player's own shot
    case HapticTypes::None:
        break;
    }
    return {};
}

} // namespace OrvaneSDKSlim
