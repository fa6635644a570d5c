/*
 * Forwards to each module's own registration and install function, so a new module joins the
 * engine by adding its call here; EngineRuntime registers the types first, then attaches these
 * subsystems, and adds the canvas phase after them.
 */
#include "engine/platform/EngineSetup.h"

#include "engine/anim/AnimRegistration.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/input/InputPhase.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/effects/EffectRegistration.h"
#include "engine/render/RenderRegistration.h"
#include "engine/tween/TweenPhase.h"
#include "engine/ui/UiRegistration.h"

namespace Lumo::Engine
{

void RegisterEngineTypes()
{
    RegisterRenderComponents();
    RegisterPhysicsComponents();
    RegisterEffectComponents();
    RegisterAudioComponents();
    RegisterAnimationComponents();
    RegisterUiComponents();
}

void AttachEngineSubsystems(Engine& io_Engine)
{
    InstallInputPhase(io_Engine);
    InstallTweenPhase(io_Engine);
    AnimationSystem::Attach(io_Engine);
}

} // namespace Lumo::Engine
