/*
 * Holds the one installed device pointer; installing another replaces it without deleting the
 * former.
 */
#include "engine/input/Rumble.h"

namespace Lumo::Engine
{
namespace
{
RumbleDevice* s_Installed = nullptr;
}

void RumbleDevice::Install(RumbleDevice* const i_Device)
{
    s_Installed = i_Device;
}

RumbleDevice* RumbleDevice::Installed()
{
    return s_Installed;
}

} // namespace Lumo::Engine
