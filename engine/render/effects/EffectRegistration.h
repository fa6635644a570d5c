#pragma once
// Makes the effect components known to the asset system (ParticleSystem, LineRenderer), so that
// templates can name them. The engine set-up calls this once before loading assets; calling it
// again does nothing.

namespace Lumo::Engine
{

void RegisterEffectComponents();

} // namespace Lumo::Engine
