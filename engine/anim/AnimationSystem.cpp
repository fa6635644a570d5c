/*
 * Holds the process-wide list of animators and steps them with scaled or real time. Handlers run
 * inside a step may enable, disable or destroy animators, so the list has to stay valid while it
 * is walked: additions go to the end, and removals leave a null until the outermost Update has
 * finished.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Lumo::Engine
{

void AnimationSystem::Attach(Engine& io_Engine)
{
    io_Engine.AddPhaseHandler(FramePhase::Animation,
                              [] { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

void AnimationSystem::Update(float i_ScaledDeltaTime, float i_UnscaledDeltaTime)
{
    ++s_Updating;
    // The count is fixed up front, so animators added during the step wait for the next. Indexing
    // is needed because push_back may move the storage.
    const std::size_t count = s_Animators.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Animator* animator = s_Animators[i];
        if (animator == nullptr)
            continue;
        const bool unscaled = animator->UpdateMode() == AnimatorUpdateMode::UnscaledTime;
        animator->Advance(unscaled ? i_UnscaledDeltaTime : i_ScaledDeltaTime);
    }
    // A nested Update must not close the gaps, or the outer loop's index would skip animators.
    if (--s_Updating == 0 && s_HasGaps)
    {
        std::erase(s_Animators, nullptr);
        s_HasGaps = false;
    }
}

std::size_t AnimationSystem::AnimatorCount()
{
    return static_cast<std::size_t>(std::count_if(s_Animators.begin(), s_Animators.end(),
                                                  [](const Animator* i_Animator)
                                                  { return i_Animator != nullptr; }));
}

void AnimationSystem::Register(Animator& i_Animator)
{
    if (std::find(s_Animators.begin(), s_Animators.end(), &i_Animator) == s_Animators.end())
        s_Animators.push_back(&i_Animator);
}

void AnimationSystem::Unregister(Animator& i_Animator)
{
    const auto found = std::find(s_Animators.begin(), s_Animators.end(), &i_Animator);
    if (found == s_Animators.end())
        return;
    if (s_Updating > 0)
    {
        *found = nullptr;
        s_HasGaps = true;
    }
    else
    {
        s_Animators.erase(found);
    }
}

} // namespace Lumo::Engine
