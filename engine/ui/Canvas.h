#pragma once
// The root of an interface tree drawn over the screen. The canvas passes size its rectangle to
// the screen divided by the scale factor (from a CanvasScaler on the same object, else 1) and
// place it so that its world space is the screen in pixels; every element below then measures
// in canvas units (pixels at scale factor 1). Root canvases draw, and take the pointer, in
// increasing sorting order (equal orders: in the order they were enabled); a canvas below another
// canvas is an ordinary part of the outer tree.

#include "engine/core/Component.h"

#include <glm/vec2.hpp>
#include <span>

namespace Lumo::Engine
{

class RectTransform;
class Reflector;

class Canvas final : public Component
{
public:
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int i_Order) { m_SortingOrder = i_Order; }
    // A canvas that does not take the pointer lets it through to the canvases below.
    bool ReceivesPointer() const { return m_ReceivesPointer; }
    void SetReceivesPointer(bool i_Receives) { m_ReceivesPointer = i_Receives; }

    // As applied by the latest canvas pass.
    float ScaleFactor() const { return m_ScaleFactor; }
    glm::vec2 ScreenSize() const { return m_ScreenSize; }
    // Screen pixels to canvas units, relative to the canvas's centre.
    glm::vec2 ScreenToCanvasPoint(glm::vec2 i_Screen) const;

    // No enabled canvas above it.
    bool IsRootCanvas() const;
    RectTransform* Rect() const;

    // Sizes and places a root canvas for the screen (the canvas passes call this).
    void ApplyScreen(glm::vec2 i_ScreenSize);

    // Every canvas enabled now, in the order they were enabled.
    static std::span<Canvas* const> EnabledCanvases();

    void Reflect(Reflector& io_Reflector);

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_SortingOrder = 0;
    bool m_ReceivesPointer = true;
    float m_ScaleFactor = 1.0f;
    glm::vec2 m_ScreenSize{0.0f};
    bool m_ReportedNoRect = false;
};

} // namespace Lumo::Engine
