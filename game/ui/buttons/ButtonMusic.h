#pragma once
// The settings screen's music switch: shows the stored music mute and flips it on a tap
// (the click sounds after the flip, so muting effects is silent and unmuting them is heard).

#include "game/ui/buttons/ButtonAudioBase.h"

namespace Lumo::Game::UI
{

class ButtonMusic : public ButtonAudioBase
{
public:
    void Down() override;

    void Reflect(Engine::Reflector& io_Reflector) { ButtonAudioBase::Reflect(io_Reflector); }

protected:
    bool isMuted() const override;
};

} // namespace Lumo::Game::UI
