#pragma once
// The settings panel: switches over the stored sound, music, vibration, fire-by-tapping and
// reduced-motion settings. Each time it opens it shows every switch's title and stored state; a flip
// is stored at once and takes effect at once (the sound manager mutes its sources, haptics read the
// stored switch, the fire rule and the camera rig hear the storage manager's change events). Opened
// by the welcome screen's gear and the pause panel; closed by its close button or the back key.

#include "engine/core/Ref.h"
#include "framework/ui/menus/MenuScreenBase.h"

#include <string>

namespace OrvaneSDKSlim
{
class ToggleSwitchBase;
}

namespace Lumo::Game::UI
{

class SettingsPanel : public OrvaneSDKSlim::MenuManagerV1::MenuScreenBase
{
public:
    // One switch of the panel and the title it shows.
    struct SwitchData
    {
        Engine::Ref<OrvaneSDKSlim::ToggleSwitchBase> Toggle;
        std::string Title;

        void Reflect(Engine::Reflector& io_Reflector);
    };

    void Reflect(Engine::Reflector& io_Reflector);
    void Open() override;

    SwitchData m_Sound;         // on: sound effects play
    SwitchData m_Music;         // on: the music is heard
    SwitchData m_Vibration;     // on: haptic pulses play
    SwitchData m_FireToggle;    // on: a tap starts firing and the next tap stops it
    SwitchData m_ReducedMotion; // on: camera moves are slower and never overshoot

private:
    static void setSound(bool i_On);
    static void setMusic(bool i_On);
    static void setVibration(bool i_On);
    static void setFireToggle(bool i_On);
    static void setReducedMotion(bool i_On);
};

} // namespace Lumo::Game::UI
