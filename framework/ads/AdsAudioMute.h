#pragma once
// Silences the game while a full-screen ad plays: the MAX adapters mute every sound source of the
// scene that is playing and not muted when an interstitial or rewarded video is displayed, and
// unmute those same sources (the ones that still exist) when it closes.

namespace OrvaneSDKSlim::Utils
{

void MuteAllAudioSources();
void UnMuteAllAudioSources();

} // namespace OrvaneSDKSlim::Utils
