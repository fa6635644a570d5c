#pragma once
// Chooses the scale factor of the canvas on its object: a constant factor, or a factor that fits
// a reference resolution to the screen, blending between matching the screen's width (0) and its
// height (1). The blend is geometric (in powers of two), so a match of 0.5 on a screen twice the
// reference in one direction and equal in the other scales by the square root of two.

#include "engine/assets/EnumNames.h"
#include "engine/core/Component.h"

#include <glm/vec2.hpp>

namespace Lumo::Engine
{

class Reflector;

enum class CanvasScaleMode
{
    ConstantPixelSize,
    ScaleWithScreenSize
};
LUMO_ENUM_NAMES(CanvasScaleMode, ConstantPixelSize, ScaleWithScreenSize)

class CanvasScaler final : public Component
{
public:
    CanvasScaleMode ScaleMode() const { return m_ScaleMode; }
    void SetScaleMode(CanvasScaleMode i_Mode) { m_ScaleMode = i_Mode; }
    float ScaleFactor() const { return m_ScaleFactor; }
    // Refuses (error logged) a factor that is not positive.
    void SetScaleFactor(float i_Factor);
    glm::vec2 ReferenceResolution() const { return m_ReferenceResolution; }
    // Refuses (error logged) a side that is not positive.
    void SetReferenceResolution(glm::vec2 i_Resolution);
    float MatchWidthOrHeight() const { return m_MatchWidthOrHeight; }
    // Kept within [0, 1].
    void SetMatchWidthOrHeight(float i_Match);

    // The factor for a screen of this size (1 for an empty screen).
    float ScaleFor(glm::vec2 i_ScreenSize) const;

    void Reflect(Reflector& io_Reflector);

private:
    CanvasScaleMode m_ScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    float m_ScaleFactor = 1.0f;
    glm::vec2 m_ReferenceResolution{1080.0f, 1920.0f};
    float m_MatchWidthOrHeight = 0.0f;
};

} // namespace Lumo::Engine
