#pragma once
// The sounds of things hurt and broken in a level, built like SoundEffects (mono, 44.1 kHz, the
// same samples on every run).

#include "tools/sfxgen/Sound.h"

namespace Lumo::Tools::SfxGen
{

// A second bullet landing, lower and woodier than Hit, so a volley does not repeat one sample.
Sound Hit2();
// An enemy dropping: a heavy body thud and the smaller bounce after it.
Sound EnemyDie();
// The player hurt: a punchy low knock with a short dark grunt of a tone under it.
Sound PlayerHit();
// The player going down: a falling, wavering tone over a thud.
Sound PlayerDie();
// A car wheel knocked off: a metal clank of inharmonic partials, a crash and a dull clunk.
Sound CarBreak();
// A tutorial target breaking: splintering crackles over a hollow knock.
Sound TargetBreak();
// A coin icon landing in its counter: a tiny bright tink, quiet enough to repeat ten times.
Sound CoinLand();

} // namespace Lumo::Tools::SfxGen
