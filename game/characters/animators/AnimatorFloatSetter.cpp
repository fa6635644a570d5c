/*
 * Fades float parameters with one component routine per name: SetFloat stops the fade listed under
 * the name, then writes the value directly or starts a FadeValue routine and lists its handle for
 * StopFloat. A fade that ends by itself stays listed until the next SetFloat or StopFloat of its
 * name, so the list does not tell which fades still run.
 */
#include "game/characters/animators/AnimatorFloatSetter.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "game/characters/animators/ValueFade.h"

#include <algorithm>

namespace Lumo::Game::Animators
{

void AnimatorFloatSetter::Awake()
{
    if (m_Animator.IsNull())
        m_Animator = GetComponent<Engine::Animator>();
}

void AnimatorFloatSetter::SetFloat(const std::string& i_Name, const float i_Value, const float i_Time)
{
    Engine::Animator* const animator = Animator();
    if (animator == nullptr)
        return;
    // Comes before the live check, so an older fade cannot overwrite a value written at once.
    StopFloat(i_Name);
    if (!IsActiveAndEnabled())
    {
        animator->SetFloat(i_Name, i_Value);
        return;
    }
    // The routine outlives this call, so its callbacks hold a Ref and their own copy of the name,
    // not the raw pointer and the caller's string.
    const Engine::Ref<Engine::Animator> target = animator;
    const auto get = [target, i_Name](float& o_Value)
    {
        if (target.IsNull())
            return false;
        o_Value = target->GetFloat(i_Name);
        return true;
    };
    const auto set = [target, i_Name](const float i_Parameter)
    {
        if (target.IsNull())
            return false;
        target->SetFloat(i_Name, i_Parameter);
        return true;
    };
    m_SetFloatDatas.push_back({i_Name, StartRoutine(FadeValue(get, set, i_Value, i_Time))});
}

void AnimatorFloatSetter::StopFloat(const std::string_view i_Name)
{
    std::erase_if(m_SetFloatDatas,
                  [this, i_Name](const SetFloatData& i_Data)
                  {
                      if (i_Data.Name != i_Name)
                          return false;
                      StopRoutine(i_Data.Routine);
                      return true;
                  });
}

void AnimatorFloatSetter::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Animator", m_Animator);
}

} // namespace Lumo::Game::Animators
