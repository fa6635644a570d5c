/*
 * Shows or hides the bar by switching its whole object on or off and writes progress to the
 * image's fill.
 */
#include "game/ui/hud/ProgressBar.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace OrvaneSDKSlim
{

void ProgressBar::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("InvertProgress", InvertProgress);
    io_Reflector.Field("ProgressBarImage", ProgressBarImage);
}

void ProgressBar::Open()
{
    GetGameObject().SetActive(true);
}

void ProgressBar::Close()
{
    GetGameObject().SetActive(false);
}

void ProgressBar::SetProgress(const float i_Progress)
{
    // Inverted, a progress of 0.25 fills 0.75. The value is not clamped here; callers are expected
    // to pass 0 to 1.
    if (Lumo::Engine::Image* const image = ProgressBarImage.Get())
        image->SetFillAmount(InvertProgress ? 1.0f - i_Progress : i_Progress);
}

} // namespace OrvaneSDKSlim
