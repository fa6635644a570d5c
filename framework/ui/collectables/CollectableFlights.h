#pragma once
// The flights of pooled interface icons, built once here and used by the collectable icons and
// the older flying coins alike: placing an icon on its source, the linear and burst flights into
// a target rectangle, and a counter's receive burst. Each answers its sequence (scaled time);
// the caller adds what happens on landing and keeps the handle to stop it.

#include "engine/tween/Sequence.h"
#include "framework/core/CollectableReceiveAnimData.h"
#include "framework/core/CollectableSendAnimData.h"

#include <glm/vec2.hpp>

namespace Lumo::Engine
{
class Image;
class RectTransform;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim::CollectableFlights
{

// Puts the icon on the source rectangle (world position, width and height), upright at scale 1.
void PlaceOnSource(Lumo::Engine::RectTransform& io_Icon, const Lumo::Engine::RectTransform& i_Source);
// A random throw onto the shape's ring (or arc), plus its offset.
glm::vec2 BurstThrow(const BurstShapeData& i_Shape);

Lumo::Engine::Sequence LinearFlight(Lumo::Engine::RectTransform& io_Icon, const LinearFlightData& i_Data,
                                    const Lumo::Engine::RectTransform& i_Target);
Lumo::Engine::Sequence BurstFlight(Lumo::Engine::RectTransform& io_Icon, const BurstFlightData& i_Data,
                                   const Lumo::Engine::RectTransform& i_Target);
// The image is faded when the data asks for it and an image is given.
Lumo::Engine::Sequence ReceiveBurst(Lumo::Engine::RectTransform& io_Icon, Lumo::Engine::Image* io_Image,
                                    const ReceiveBurstAnimData& i_Data);

} // namespace OrvaneSDKSlim::CollectableFlights
