#pragma once
// The small enumerations of the extended button family: the look a button shows, why its
// interactivity changed, which press scale it uses, which press animation plays, and how a child
// graphic module follows the button's state.

#include "engine/assets/EnumNames.h"

#include <cstdint>

namespace OrvaneSDKSlim
{

enum class eButtonState : std::int32_t
{
    Normal = 0,
    Disabled = 1
};
LUMO_ENUM_NAMES(eButtonState, Normal, Disabled)

enum class eButtonInteractivityChangeReason : std::int32_t
{
    Manual = 0,
    Reset = 1,
    RV_Availability = 2
};
LUMO_ENUM_NAMES(eButtonInteractivityChangeReason, Manual, Reset, RV_Availability)

enum class eButtonScaleSizeType : std::int32_t
{
    Default = 0,
    CustomScale = 1
};
LUMO_ENUM_NAMES(eButtonScaleSizeType, Default, CustomScale)

enum class eButtonScaleAnim : std::int32_t
{
    ScaleInOut = 0,
    Punch = 1
};
LUMO_ENUM_NAMES(eButtonScaleAnim, ScaleInOut, Punch)

enum class eExtendedButtonModuleType : std::int32_t
{
    ColorMultiply = 0,
    ColorSet = 1,
    SpriteSwap = 2
};
LUMO_ENUM_NAMES(eExtendedButtonModuleType, ColorMultiply, ColorSet, SpriteSwap)

} // namespace OrvaneSDKSlim
