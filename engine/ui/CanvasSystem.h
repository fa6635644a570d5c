#pragma once
// The interface of one scene, frame by frame: the root canvases sized for the screen, the layout
// brought up to date, hit testing, the pointer event system and the draw list. The application
// makes one per scene it runs and tells it where the screen size comes from (the platform's
// screen; a fixed size in tools), so this layer does not depend on the renderer.
//
// Frame use: InstallCanvasPhase runs the pointer events in the frame loop's pointer phase; the
// renderer calls BuildDrawList in its render phase, after the late per-frame calls.

#include "engine/core/Ref.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/PointerEventSystem.h"

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace Lumo::Engine
{

class Canvas;
class Engine;
class Graphic;
class InputState;
class Scene;

struct UiRaycastHit
{
    Ref<GameObject> Object;
    Ref<Graphic> Target;
};

class CanvasSystem
{
public:
    using ScreenSizeSource = std::function<glm::vec2()>;

    CanvasSystem(Scene& i_Scene, ScreenSizeSource i_ScreenSize);
    CanvasSystem(const CanvasSystem&) = delete;
    CanvasSystem& operator=(const CanvasSystem&) = delete;

    glm::vec2 ScreenSize() const { return m_ScreenSize(); }

    // Sizes the root canvases, arranges layout strips and lists what is drawn.
    void Refresh();
    // The top-most element taking the pointer at a screen point (after a refresh).
    std::optional<UiRaycastHit> Raycast(glm::vec2 i_ScreenPoint);
    // The frame's draw list (after a refresh); valid until the next call.
    const UiDrawList& BuildDrawList();

    PointerEventSystem& Events() { return m_Events; }
    // The scene's root canvases in drawing order, as of the latest refresh.
    const std::vector<Canvas*>& RootCanvases() const { return m_Canvases; }

private:
    void CollectCanvases();

    Scene& m_Scene;
    ScreenSizeSource m_ScreenSize;
    std::vector<Canvas*> m_Canvases;
    CanvasWalk m_Walk;
    UiDrawList m_DrawList;
    PointerEventSystem m_Events;
};

// Runs the pointer events of each frame (in the pointer phase) from this input.
void InstallCanvasPhase(Engine& io_Engine, CanvasSystem& io_Canvases, InputState& i_Input);

} // namespace Lumo::Engine
