/*
 * Chooses between the mute and normal sprites by asking the derived button's isMuted(), once at
 * start and again after a press, and resizes the image to fit.
 */
#include "game/ui/buttons/ButtonAudioBase.h"

#include "engine/assets/Reflector.h"
#include "engine/ui/Image.h"

namespace Lumo::Game::UI
{

void ButtonAudioBase::Start()
{
    ButtonBase::Start();
    updateState(isMuted());
}

void ButtonAudioBase::Down()
{
    ButtonBase::Down();
    // The state is read afresh, so a derived button that changes it must do so before this
    // refresh.
    updateState(isMuted());
}

void ButtonAudioBase::updateState(bool i_Mute)
{
    Engine::Image* const image = Image.Get();
    if (image == nullptr)
        return;
    image->SetSprite(i_Mute ? MuteImage : NormalImage);
    image->SetNativeSize();
}

void ButtonAudioBase::Reflect(Engine::Reflector& io_Reflector)
{
    ButtonBase::Reflect(io_Reflector);
    io_Reflector.Field("Image", Image);
    io_Reflector.Field("NormalImage", NormalImage);
    io_Reflector.Field("MuteImage", MuteImage);
}

} // namespace Lumo::Game::UI
