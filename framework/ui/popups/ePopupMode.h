#pragma once
// When the rate-us popup may ask: as a level loads or after a level is won.

#include "engine/assets/EnumNames.h"

#include <cstdint>

namespace OrvaneSDKSlim
{

enum class ePopupMode : std::int32_t
{
    LevelLoad = 1,
    LevelComplete = 2
};
LUMO_ENUM_NAMES(ePopupMode, LevelLoad, LevelComplete)

} // namespace OrvaneSDKSlim
