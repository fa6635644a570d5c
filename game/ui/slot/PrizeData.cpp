/*
 * Binds a symbol's fields for the reflector and compares icons, the test by which a reel finds its
 * symbol.
 */
#include "game/ui/slot/PrizeData.h"

#include "engine/assets/Reflector.h"
#include "game/ui/slot/SlotPrizeWindowBase.h"

namespace Lumo::Game::UI
{

void PrizeData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Prize", Prize);
    io_Reflector.Field("Name", Name);
    io_Reflector.Field("Icon", Icon);
    io_Reflector.Field("SlotPrizeWindow", SlotPrizeWindow);
}

bool IsSameIcon(const Engine::AssetRef<Engine::Sprite>& i_A, const Engine::AssetRef<Engine::Sprite>& i_B)
{
    // A loaded sprite does not match an unloaded one, even on equal paths.
    if (i_A.Get() != nullptr || i_B.Get() != nullptr)
        return i_A.Get() == i_B.Get();
    // Two empty references do not match.
    return !i_A.IsEmpty() && i_A.Path() == i_B.Path();
}

} // namespace Lumo::Game::UI
