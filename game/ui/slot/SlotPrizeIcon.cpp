/*
 * Exposes the icon's three references to the reflector under their own names, so scene data can
 * fill them; it holds no behaviour.
 */
#include "game/ui/slot/SlotPrizeIcon.h"

#include "engine/assets/Reflector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/animators/AnimatorScaler.h"

namespace Lumo::Game::UI
{

void SlotPrizeIcon::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Self", Self);
    io_Reflector.Field("Image", Image);
    io_Reflector.Field("Scaler", Scaler);
}

} // namespace Lumo::Game::UI
