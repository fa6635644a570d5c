/*
 * Draws serials from one shared atomic counter, starting at 1.
 */
#include "engine/ui/BitmapSerial.h"

#include <atomic>

namespace Lumo::Engine
{

std::uint64_t NextBitmapSerial()
{
    static std::atomic<std::uint64_t> s_Next{1};
    return s_Next.fetch_add(1);
}

} // namespace Lumo::Engine
