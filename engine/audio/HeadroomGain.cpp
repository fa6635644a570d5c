/*
 * Computes the next shared gain from the summed peaks and the current gain.
 */
#include "engine/audio/HeadroomGain.h"

#include <algorithm>

namespace Lumo::Engine::HeadroomGain
{

float Next(const float i_Load, const float i_Current)
{
    // A load of 1.9 allows 0.5.
    const float allowed = i_Load > Ceiling ? Ceiling / i_Load : 1.0f;
    return std::min(allowed, i_Current * Release);
}

} // namespace Lumo::Engine::HeadroomGain
