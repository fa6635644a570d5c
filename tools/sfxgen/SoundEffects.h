#pragma once
// The game's sound effects, synthesised from oscillators, seeded noise, envelopes and filters.
// Each function always builds the same samples. All are mono at 44.1 kHz.

#include "tools/sfxgen/Sound.h"

namespace Lumo::Tools::SfxGen
{

// A pistol: a bright crack, a body of noise closing down, a low thump and a short room tail.
Sound GunShot();
// A bullet landing: a dull, short thump with a knock on top (nothing wet).
Sound Hit();
// A gem collected: two bright notes a fourth apart, the second ringing out.
Sound CoinPickup();
// An interface tap: a tiny tick, short enough to repeat quickly.
Sound ButtonClick();
// A barrel going off: a crack, a falling roar of filtered noise and a deep boom.
Sound Explosion();
// A pane shattering: a bright crash followed by shards ringing at scattered pitches.
Sound GlassBreak();
// The slot machine's lever: a ratchet speeding up, then the clunk of the catch.
Sound SlotLever();
// A reel locking into place: a clunk and a small bell.
Sound SlotReelStop();

} // namespace Lumo::Tools::SfxGen
