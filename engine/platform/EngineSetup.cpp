#include "engine/platform/EngineSetup.h"

#include "engine/anim/AnimRegistration.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/render/RenderRegistration.h"
#include "engine/tween/TweenPhase.h"

namespace Lumo::Engine
{

void RegisterEngineTypes()
{
    RegisterRenderComponents();
    RegisterAnimationComponents();
}

void AttachEngineSubsystems(Engine& io_Engine)
{
    InstallTweenPhase(io_Engine);
    AnimationSystem::Attach(io_Engine);
}

} // namespace Lumo::Engine
