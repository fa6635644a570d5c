#pragma once
// Makes the animation types known to the asset system: the components files may name (Animator,
// AimIK) and the loaders of clip assets (.clip), avatar assets (.avatar, or .json records) and
// animator controller assets (.controller, or .json records). A controller names its clips by
// asset path ("anim/clips/run.clip"); they load with it, and it is compiled once on load, so a
// controller asset that loads is ready to play. The application and the tests call this once
// before loading assets; calling it again does nothing.

namespace Lumo::Engine
{

void RegisterAnimationComponents();

} // namespace Lumo::Engine
