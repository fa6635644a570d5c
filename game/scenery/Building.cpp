/*
 * Hands the layout settings to the reflector under literal names, which do not follow when a
 * member is renamed.
 */
#include "game/scenery/Building.h"

#include "engine/assets/Reflector.h"

namespace Lumo::Game::Scenery
{

void Building::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("BetweenSize", BetweenSize);
    io_Reflector.Field("RandomPos", RandomPos);
    io_Reflector.Field("Scale", Scale);
    io_Reflector.Field("IsRandomRotation", IsRandomRotation);
}

} // namespace Lumo::Game::Scenery
