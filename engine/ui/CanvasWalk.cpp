/*
 * Flattens the interface trees into a list of elements and a list of clip rectangles. Run clears
 * both, fits each canvas to the screen and starts a recursive visit at its rectangle. Visit
 * applies group settings, arranges the strip and records the graphic before it descends. Inherited
 * state is passed by value, so what one branch changes does not reach its siblings.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutStrip.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace Lumo::Engine
{

void CanvasWalk::Run(std::span<Canvas* const> i_RootCanvases, glm::vec2 i_ScreenSize)
{
    m_Elements.clear();
    m_Clips.clear();
    m_Clips.push_back({glm::vec2(0.0f), i_ScreenSize});
    for (Canvas* canvas : i_RootCanvases)
    {
        canvas->ApplyScreen(i_ScreenSize);
        RectTransform* rect = canvas->Rect();
        if (rect == nullptr)
            continue;
        Inherited inherited;
        inherited.ReceivesPointer = canvas->ReceivesPointer();
        inherited.PixelScale = canvas->ScaleFactor();
        Visit(*rect, nullptr, inherited);
    }
}

void CanvasWalk::Visit(RectTransform& io_Rect, const UiRect* i_ParentRect, Inherited i_Inherited)
{
    const UiRect local = i_ParentRect != nullptr ? io_Rect.RectWith(*i_ParentRect) : io_Rect.Rect();

    if (const CanvasGroup* group = io_Rect.AttachedGroup(); group != nullptr && group->IsEnabled())
    {
        if (group->IgnoresParentGroups())
        {
            i_Inherited.Alpha = group->Alpha();
            i_Inherited.BlocksPointer = group->BlocksPointer();
        }
        else
        {
            // Alpha 0.5 inside a group of 0.5 gives 0.25, while one group that lets the pointer
            // through is enough to stop everything below from taking it.
            i_Inherited.Alpha *= group->Alpha();
            i_Inherited.BlocksPointer = i_Inherited.BlocksPointer && group->BlocksPointer();
        }
    }
    // Must come before the children are visited, as their rectangles are worked out from what the
    // strip has set.
    if (LayoutStrip* strip = io_Rect.AttachedStrip(); strip != nullptr && strip->IsEnabled())
        strip->Arrange();
    if (Graphic* graphic = io_Rect.AttachedGraphic(); graphic != nullptr && graphic->IsEnabled())
    {
        m_Elements.push_back(
            {graphic, &io_Rect, local, i_Inherited.Alpha, i_Inherited.PixelScale, i_Inherited.Clip,
             graphic->IsRaycastTarget() && i_Inherited.BlocksPointer && i_Inherited.ReceivesPointer});
    }
    // Comes after the graphic is recorded, so a mask clips its descendants but not the graphic on
    // its own object.
    if (const RectMask* mask = io_Rect.AttachedMask(); mask != nullptr && mask->IsEnabled())
    {
        // Intersecting with the inherited clip means a nested mask can only shrink the area: 0 to
        // 100 inside 50 to 200 leaves 50 to 100.
        m_Clips.push_back(io_Rect.ScreenBounds().Intersect(m_Clips[i_Inherited.Clip]));
        i_Inherited.Clip = static_cast<std::uint32_t>(m_Clips.size() - 1);
    }
    for (const Transform* child : io_Rect.GetTransform().Children())
    {
        const GameObject& object = child->GetGameObject();
        if (!object.ActiveSelf())
            continue;
        // A child without a RectTransform ends its branch; rectangles deeper down are not visited.
        if (RectTransform* childRect = object.GetComponent<RectTransform>())
            Visit(*childRect, &local, i_Inherited);
    }
}

} // namespace Lumo::Engine
