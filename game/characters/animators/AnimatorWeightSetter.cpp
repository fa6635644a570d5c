/*
 * Fades layer weights with one component routine per layer index: SetWeight stops the layer's
 * listed fade, then writes the weight directly or starts a FadeValue routine and lists its handle
 * for StopWeight. Fades of different layers run side by side. A fade that ends by itself stays
 * listed until its layer is next set or stopped.
 */
#include "game/characters/animators/AnimatorWeightSetter.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "game/characters/animators/ValueFade.h"

#include <algorithm>

namespace Lumo::Game::Animators
{

void AnimatorWeightSetter::Awake()
{
    if (m_Animator.IsNull())
        m_Animator = GetComponent<Engine::Animator>();
}

void AnimatorWeightSetter::SetWeight(const int i_LayerIndex, const float i_Value, const float i_Time)
{
    Engine::Animator* const animator = Animator();
    if (animator == nullptr)
        return;
    // Also needed before a direct write, which a fade still running would overwrite in its next
    // step.
    StopWeight(i_LayerIndex);
    if (!IsActiveAndEnabled())
    {
        animator->SetLayerWeight(i_LayerIndex, i_Value);
        return;
    }
    const Engine::Ref<Engine::Animator> target = animator;
    const int layer = i_LayerIndex;
    // Both callbacks answer false once the animator is destroyed, which ends the routine instead
    // of reaching through a dead reference.
    const auto get = [target, layer](float& o_Value)
    {
        if (target.IsNull())
            return false;
        o_Value = target->GetLayerWeight(layer);
        return true;
    };
    const auto set = [target, layer](const float i_Weight)
    {
        if (target.IsNull())
            return false;
        target->SetLayerWeight(layer, i_Weight);
        return true;
    };
    m_SetWeightDatas.push_back({i_LayerIndex, StartRoutine(FadeValue(get, set, i_Value, i_Time))});
}

void AnimatorWeightSetter::StopWeight(const int i_LayerIndex)
{
    std::erase_if(m_SetWeightDatas,
                  [this, i_LayerIndex](const SetWeightData& i_Data)
                  {
                      if (i_Data.LayerIndex != i_LayerIndex)
                          return false;
                      StopRoutine(i_Data.Routine);
                      return true;
                  });
}

void AnimatorWeightSetter::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Animator", m_Animator);
}

} // namespace Lumo::Game::Animators
