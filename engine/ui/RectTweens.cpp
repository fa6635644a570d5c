/*
 * Builds tweens that read and write through the RectTransform's own accessors, so a changed value
 * goes through its Sync.
 */
#include "engine/ui/RectTweens.h"

#include "engine/ui/RectTransform.h"

namespace Lumo::Engine
{

Tween TweenAnchoredPosition(RectTransform& io_Rect, glm::vec2 i_To, float i_Duration,
                            TweenManager& io_Manager)
{
    // The lambdas hold a raw pointer, so they depend on the tween being tied to io_Rect through
    // the first argument of To.
    RectTransform* rect = &io_Rect;
    return io_Manager.To(
        io_Rect, [rect] { return rect->AnchoredPosition(); },
        [rect](glm::vec2 i_Value) { rect->SetAnchoredPosition(i_Value); }, i_To, i_Duration);
}

Tween TweenSizeDelta(RectTransform& io_Rect, glm::vec2 i_To, float i_Duration, TweenManager& io_Manager)
{
    RectTransform* rect = &io_Rect;
    return io_Manager.To(
        io_Rect, [rect] { return rect->SizeDelta(); },
        [rect](glm::vec2 i_Value) { rect->SetSizeDelta(i_Value); }, i_To, i_Duration);
}

} // namespace Lumo::Engine
