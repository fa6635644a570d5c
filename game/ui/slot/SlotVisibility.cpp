/*
 * Switches parts on and off around their menu animations, using a delayed call tied to the part so
 * that a later show can cancel a switch-off still pending.
 */
#include "game/ui/slot/SlotVisibility.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "framework/ui/menus/MenuObject.h"

#include <algorithm>

namespace Lumo::Game::UI
{

void ShowSlotPart(Engine::GameObject* const i_Part)
{
    if (i_Part == nullptr)
        return;
    // A hide still under way has a delayed switch-off targeted at this part; left alive, it would
    // turn off the part that is shown here.
    Engine::Tweens().KillTarget(i_Part->Handle());
    i_Part->SetActive(true);
    // The show animation also undoes what an earlier hide animation left (a scale of zero).
    if (MenuObject* const animation = i_Part->GetComponent<MenuObject>())
        animation->StartShowAnimation();
}

void HideSlotPart(Engine::GameObject* const i_Part)
{
    if (i_Part == nullptr || !i_Part->ActiveSelf())
        return;
    MenuObject* const animation = i_Part->GetComponent<MenuObject>();
    // Under an inactive parent the part is not on screen, so its flag is cleared at once.
    if (animation == nullptr || !i_Part->ActiveInHierarchy())
    {
        i_Part->SetActive(false);
        return;
    }
    animation->StartHideAnimation();
    Engine::Tweens()
        .DelayedCall(
            animation->FullTimeHide(),
            [part = Engine::Ref<Engine::GameObject>(i_Part)]
            {
                // The part may be destroyed during the delay, so the callback asks its Ref for it
                // again instead of keeping the raw pointer.
                if (Engine::GameObject* const alive = part.Get())
                    alive->SetActive(false);
            },
            Engine::TweenClock::Unscaled)
        .SetTarget(*i_Part);
}

float HideAllMenuObjects(Engine::GameObject& i_Root)
{
    float longest = 0.0f;
    for (MenuObject* const animation : i_Root.GetComponentsInChildren<MenuObject>())
    {
        animation->StartHideAnimation();
        longest = std::max(longest, animation->FullTimeHide());
    }
    return longest;
}

} // namespace Lumo::Game::UI
