/*
 * Ties one scene's canvases to the walk that lays them out and to the two readers of its result,
 * hit testing and the draw list. Refresh collects the root canvases and runs the walk. Raycast and
 * BuildDrawList each refresh first, since the walk's plain pointers may be stale once game code
 * has run.
 */
#include "engine/ui/CanvasSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Lumo::Engine
{

CanvasSystem::CanvasSystem(Scene& i_Scene, ScreenSizeSource i_ScreenSize)
    : m_Scene(i_Scene), m_ScreenSize(std::move(i_ScreenSize)), m_Events(*this)
{
}

void CanvasSystem::CollectCanvases()
{
    m_Canvases.clear();
    // The enabled list covers all scenes, so canvases of other scenes are filtered out here.
    for (Canvas* canvas : Canvas::EnabledCanvases())
        if (&canvas->GetScene() == &m_Scene && !canvas->GetGameObject().IsDestroyed() &&
            canvas->IsRootCanvas())
            m_Canvases.push_back(canvas);
    // The sort must be stable: canvases with equal orders keep the order in which they were
    // enabled.
    std::stable_sort(m_Canvases.begin(), m_Canvases.end(),
                     [](const Canvas* i_A, const Canvas* i_B)
                     { return i_A->SortingOrder() < i_B->SortingOrder(); });
}

void CanvasSystem::Refresh()
{
    CollectCanvases();
    m_Walk.Run(m_Canvases, ScreenSize());
}

std::optional<UiRaycastHit> CanvasSystem::Raycast(glm::vec2 i_ScreenPoint)
{
    Refresh();
    const std::span<const CanvasElement> elements = m_Walk.Elements();
    const std::span<const UiRect> clips = m_Walk.Clips();
    for (auto element = elements.rbegin(); element != elements.rend(); ++element)
    {
        // An element that fails here is passed over, and the search goes on to what lies beneath
        // it.
        if (!element->TakesPointer || !clips[element->Clip].Contains(i_ScreenPoint))
            continue;
        // The clip is tested in screen pixels, but the element's own rectangle in its local space;
        // a point with no local counterpart is a miss.
        const std::optional<glm::vec2> local = element->Rect->ScreenToLocalPoint(i_ScreenPoint);
        if (local && element->LocalRect.Contains(*local))
            return UiRaycastHit{&element->Target->GetGameObject(), element->Target};
    }
    return std::nullopt;
}

const UiDrawList& CanvasSystem::BuildDrawList()
{
    Refresh();
    // Qualified because the member function of the same name hides the free one.
    Lumo::Engine::BuildDrawList(m_Walk, m_DrawList);
    return m_DrawList;
}

void InstallCanvasPhase(Engine& io_Engine, CanvasSystem& io_Canvases, InputState& i_Input)
{
    // The handler captures both by reference, so they must outlive its use by the engine.
    io_Engine.AddPhaseHandler(FramePhase::PointerEvents,
                              [&io_Canvases, &i_Input] { io_Canvases.Events().Process(i_Input); });
}

} // namespace Lumo::Engine
