#pragma once
// The settings screen's sound-effect switch: shows the stored sound-effect mute and flips it on a tap
// (the click sounds after the flip, so muting effects is silent and unmuting them is heard).

#include "game/ui/buttons/ButtonAudioBase.h"

namespace Lumo::Game::UI
{

class ButtonSound : public ButtonAudioBase
{
public:
    void Down() override;

    void Reflect(Engine::Reflector& io_Reflector) { ButtonAudioBase::Reflect(io_Reflector); }

protected:
    bool isMuted() const override;
};

} // namespace Lumo::Game::UI
