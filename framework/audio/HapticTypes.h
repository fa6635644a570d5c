#pragma once
// The pattern kinds the haptics platform plays, with the numbers configuration files store.

#include "engine/assets/EnumNames.h"

#include <cstdint>

namespace OrvaneSDKSlim
{

enum class HapticTypes : std::int32_t
{
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9
};
LUMO_ENUM_NAMES(HapticTypes, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
                RigidImpact, SoftImpact, None)

} // namespace OrvaneSDKSlim
