#pragma once
// The short tunes of the slot machine and the level's end, played with soft square notes and
// bells (mono, 44.1 kHz, the same samples on every run).

#include "tools/sfxgen/Sound.h"

namespace Lumo::Tools::SfxGen
{

// The reels turning: a quick even run of ratchet clicks.
Sound ReelSpin();
// A prize: a rising C major arpeggio on bells and a sparkle above it.
Sound SlotWin();
// No prize: two gentle falling notes.
Sound SlotLose();
// The level won: a bright fanfare closing on a held major chord.
Sound LevelWin();
// The level lost: a slow chromatic fall to a low minor note.
Sound LevelFail();

} // namespace Lumo::Tools::SfxGen
