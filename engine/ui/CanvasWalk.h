#pragma once
// One pass over the interface trees of the root canvases, in drawing order (canvases by sorting
// order, each tree depth first in child order, so later siblings lie on top): sizes each root
// canvas for the screen, brings every rectangle up to date, arranges the layout strips on the
// way down, and lists the enabled graphics of active objects with what their ancestors decide for
// them (group alpha, whether they take the pointer, the clipping area). Hit testing reads the
// list backwards, the draw list builder forwards.
//
// The list holds plain pointers: it is valid until game code runs again, so passes use it at once
// after the walk.

#include "engine/ui/UiRect.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace Lumo::Engine
{

class Canvas;
class Graphic;
class RectTransform;

struct CanvasElement
{
    Graphic* Target = nullptr;
    RectTransform* Rect = nullptr;
    UiRect LocalRect;
    float Alpha = 1.0f;      // product of the canvas groups above
    float PixelScale = 1.0f; // the canvas's scale factor
    std::uint32_t Clip = 0;  // index into Clips()
    bool TakesPointer = true;
};

class CanvasWalk
{
public:
    void Run(std::span<Canvas* const> i_RootCanvases, glm::vec2 i_ScreenSize);

    std::span<const CanvasElement> Elements() const { return m_Elements; }
    // Screen rectangles; 0 is the whole screen.
    std::span<const UiRect> Clips() const { return m_Clips; }

private:
    struct Inherited
    {
        float Alpha = 1.0f;
        bool BlocksPointer = true;
        bool ReceivesPointer = true;
        float PixelScale = 1.0f;
        std::uint32_t Clip = 0;
    };

    void Visit(RectTransform& io_Rect, const UiRect* i_ParentRect, Inherited i_Inherited);

    std::vector<CanvasElement> m_Elements;
    std::vector<UiRect> m_Clips;
};

} // namespace Lumo::Engine
