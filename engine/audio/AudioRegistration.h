#pragma once
// Makes the audio types known to the asset system: the components files may name (AudioSource,
// MusicSource) and the loader of clip assets (.wav files under audio/). The application and the
// tests call this once before loading assets; calling it again does nothing.

namespace Lumo::Engine
{

void RegisterAudioComponents();

} // namespace Lumo::Engine
