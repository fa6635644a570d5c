/*
 * Connects each switch to a stored setting in both directions. Open reads the values from the
 * storage manager and hands each switch its title, state and a static setter; a flip then calls
 * that setter. Sound and music are written through the sound manager, the other three straight to
 * the storage manager. The setters look up their manager on each call, so they need no panel
 * instance.
 */
#include "game/ui/screens/SettingsPanel.h"

#include "engine/assets/Reflector.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/StorageManager.h"
#include "framework/ui/buttons/ToggleSwitchBase.h"

namespace Lumo::Game::UI
{

using OrvaneSDKSlim::SoundManager;
using OrvaneSDKSlim::StorageManager;

namespace
{

// A switch that isn't assigned in the scene is skipped, and the others still work. The setter is
// handed over together with the state, so it has to cope with being called for a value that is
// already stored.
void show(const SettingsPanel::SwitchData& i_Switch, bool i_State, void (*i_Apply)(bool))
{
    OrvaneSDKSlim::ToggleSwitchBase* const toggle = i_Switch.Toggle.Get();
    if (toggle == nullptr)
        return;
    toggle->Set(i_Switch.Title, i_State, i_Apply);
}

} // namespace

void SettingsPanel::SwitchData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Toggle", Toggle);
    io_Reflector.Field("Title", Title);
}

void SettingsPanel::Reflect(Engine::Reflector& io_Reflector)
{
    MenuScreenBase::Reflect(io_Reflector);
    io_Reflector.Field("m_Sound", m_Sound);
    io_Reflector.Field("m_Music", m_Music);
    io_Reflector.Field("m_Vibration", m_Vibration);
    io_Reflector.Field("m_FireToggle", m_FireToggle);
    io_Reflector.Field("m_ReducedMotion", m_ReducedMotion);
}

// The switches are shown once the panel is, so their knobs are awake.
void SettingsPanel::Open()
{
    MenuScreenBase::Open();
    if (const StorageManager* const storage = StorageManager::Instance())
    {
        // Storage keeps sound and music as muted flags while the switches mean audible, hence the
        // negation; the other three settings are passed as they are.
        show(m_Sound, !storage->IsSFXMuted(), &setSound);
        show(m_Music, !storage->IsMusicMuted(), &setMusic);
        show(m_Vibration, storage->IsVibrationOn(), &setVibration);
        show(m_FireToggle, storage->IsFireToggle(), &setFireToggle);
        show(m_ReducedMotion, storage->IsReducedMotion(), &setReducedMotion);
    }
}

// A switch also reports its state when it is shown; only a change is stored.
void SettingsPanel::setSound(bool i_On)
{
    SoundManager* const sound = SoundManager::Instance();
    // Equality here means a difference, because the two flags have opposite senses. Muted with the
    // switch on gives true == true, so the mute is lifted; not muted with the switch on gives
    // false == true, and nothing is written.
    if (sound != nullptr && sound->IsSFXMuted() == i_On)
        sound->SetSFXMute(!i_On);
}

void SettingsPanel::setMusic(bool i_On)
{
    SoundManager* const sound = SoundManager::Instance();
    // Same inverted comparison as in setSound.
    if (sound != nullptr && sound->IsMusicMuted() == i_On)
        sound->SetMusicMute(!i_On);
}

void SettingsPanel::setVibration(bool i_On)
{
    StorageManager* const storage = StorageManager::Instance();
    // Both flags have the same sense here, so a plain inequality detects the change.
    if (storage != nullptr && storage->IsVibrationOn() != i_On)
        storage->SetIsVibrationOn(i_On);
}

// The storage manager announces these changes, so firing and the camera follow at once.
void SettingsPanel::setFireToggle(bool i_On)
{
    StorageManager* const storage = StorageManager::Instance();
    if (storage != nullptr && storage->IsFireToggle() != i_On)
        storage->SetIsFireToggle(i_On);
}

void SettingsPanel::setReducedMotion(bool i_On)
{
    // Showing the panel with the stored value therefore writes nothing and announces no change.
    StorageManager* const storage = StorageManager::Instance();
    if (storage != nullptr && storage->IsReducedMotion() != i_On)
        storage->SetIsReducedMotion(i_On);
}

} // namespace Lumo::Game::UI
