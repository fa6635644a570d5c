/*
 * Gathers every sound into one list and writes each to a WAV file named after it. The whole set is
 * synthesised in memory before the first file is written, and the first failure ends the run.
 */
#include "tools/sfxgen/SoundSet.h"

#include "tools/sfxgen/CombatSounds.h"
#include "tools/sfxgen/Jingles.h"
#include "tools/sfxgen/MusicLoop.h"
#include "tools/sfxgen/SoundEffects.h"
#include "tools/sfxgen/WavWriter.h"

#include <system_error>

namespace Lumo::Tools::SfxGen
{

// A new sound has to be added here to be written, under a Name no other sound uses, since the Name
// alone decides the path.
std::vector<Sound> AllSounds()
{
    std::vector<Sound> sounds;
    sounds.push_back(GunShot());
    sounds.push_back(Hit());
    sounds.push_back(CoinPickup());
    sounds.push_back(ButtonClick());
    sounds.push_back(Explosion());
    sounds.push_back(GlassBreak());
    sounds.push_back(SlotLever());
    sounds.push_back(SlotReelStop());
    sounds.push_back(Hit2());
    sounds.push_back(EnemyDie());
    sounds.push_back(PlayerHit());
    sounds.push_back(PlayerDie());
    sounds.push_back(CarBreak());
    sounds.push_back(TargetBreak());
    sounds.push_back(CoinLand());
    sounds.push_back(ReelSpin());
    sounds.push_back(SlotWin());
    sounds.push_back(SlotLose());
    sounds.push_back(LevelWin());
    sounds.push_back(LevelFail());
    sounds.push_back(MusicLoop());
    return sounds;
}

bool WriteSoundSet(const std::filesystem::path& i_Folder, std::string& o_Error)
{
    // With an error code, a failure is reported instead of thrown; a folder that already exists is
    // no error.
    std::error_code error;
    std::filesystem::create_directories(i_Folder, error);
    if (error)
    {
        o_Error = i_Folder.string() + ": the folder cannot be created: " + error.message();
        return false;
    }
    // Files written before a failure stay in the folder.
    for (const Sound& sound : AllSounds())
        if (!WriteWav(sound, i_Folder / (sound.Name + ".wav"), o_Error))
            return false;
    return true;
}

} // namespace Lumo::Tools::SfxGen
