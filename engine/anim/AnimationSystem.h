#pragma once
// Advances every enabled Animator once per frame in the engine's animation phase, with the scaled
// frame time (slow motion slows animation) or, for animators that ask for it, the real one.
//
// Animators join the registry when they are enabled and leave it when disabled or destroyed. Like
// the object table, the registry is process-wide: there is one Engine at a time, and a component
// has no other way to reach an engine service. Attach it once to each Engine that should animate.

#include <cstddef>
#include <vector>

namespace Lumo::Engine
{

class Animator;
class Engine;

class AnimationSystem
{
public:
    AnimationSystem() = delete;

    // Adds the animation-phase handler to the engine.
    static void Attach(Engine& io_Engine);
    // One step of every registered animator. Animators enabled during it start with the next one;
    // ones disabled or destroyed during it (by an event handler) are skipped from then on.
    static void Update(float i_ScaledDeltaTime, float i_UnscaledDeltaTime);
    static std::size_t AnimatorCount();

private:
    friend class Animator;
    static void Register(Animator& i_Animator);
    static void Unregister(Animator& i_Animator);

    static inline std::vector<Animator*> s_Animators;
    static inline int s_Updating = 0; // nested depth; removals leave gaps until it is back to 0
    static inline bool s_HasGaps = false;
};

} // namespace Lumo::Engine
