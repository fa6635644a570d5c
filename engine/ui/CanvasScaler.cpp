/*
 * Checks the scaler's settings and turns them into a scale factor. The setters refuse or replace
 * bad values, and Reflect reports and replaces bad sizes and factors after data is written.
 * ScaleFor therefore checks only the screen size before it divides and takes logarithms.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Log.h"
#include "engine/math/MathUtils.h"

#include <cmath>

namespace Lumo::Engine
{

namespace
{
// NaN and infinity fail as well as zero and negative numbers.
bool Positive(float i_Value)
{
    return std::isfinite(i_Value) && i_Value > 0.0f;
}
} // namespace

void CanvasScaler::SetScaleFactor(float i_Factor)
{
    if (!Positive(i_Factor))
    {
        Log::Error("interface: refused canvas scale factor {}; it must be above 0", i_Factor);
        return;
    }
    m_ScaleFactor = i_Factor;
}

void CanvasScaler::SetReferenceResolution(glm::vec2 i_Resolution)
{
    if (!Positive(i_Resolution.x) || !Positive(i_Resolution.y))
    {
        Log::Error("interface: refused reference resolution {} x {}; both sides must be above 0",
                   i_Resolution.x, i_Resolution.y);
        return;
    }
    m_ReferenceResolution = i_Resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float i_Match)
{
    // A match that is not finite becomes 0 (match the width); even positive infinity does not
    // become 1.
    m_MatchWidthOrHeight = std::isfinite(i_Match) ? Math::Clamp01(i_Match) : 0.0f;
}

float CanvasScaler::ScaleFor(glm::vec2 i_ScreenSize) const
{
    if (m_ScaleMode == CanvasScaleMode::ConstantPixelSize)
        return m_ScaleFactor;
    if (!Positive(i_ScreenSize.x) || !Positive(i_ScreenSize.y))
        return 1.0f;
    const float byWidth = std::log2(i_ScreenSize.x / m_ReferenceResolution.x);
    const float byHeight = std::log2(i_ScreenSize.y / m_ReferenceResolution.y);
    // A 2160 x 7680 screen against 1080 x 1920 gives logarithms 1 and 2; a match of 0.5 blends
    // them to 1.5, a factor of about 2.83, where averaging the plain ratios would give 3.
    return std::exp2(Math::LerpUnclamped(byWidth, byHeight, m_MatchWidthOrHeight));
}

void CanvasScaler::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("m_UiScaleMode", m_ScaleMode);
    io_Reflector.Field("m_ScaleFactor", m_ScaleFactor);
    io_Reflector.Field("m_ReferenceResolution", m_ReferenceResolution);
    io_Reflector.Field("m_MatchWidthOrHeight", m_MatchWidthOrHeight);
    if (!io_Reflector.Writes())
        return;
    if (!Positive(m_ScaleFactor))
    {
        // The default replaces the bad value after the failure is reported, so the canvas never
        // divides by zero because of it.
        io_Reflector.Fail("expected m_ScaleFactor above 0");
        m_ScaleFactor = 1.0f;
    }
    if (!Positive(m_ReferenceResolution.x) || !Positive(m_ReferenceResolution.y))
    {
        io_Reflector.Fail("expected both sides of m_ReferenceResolution above 0");
        m_ReferenceResolution = {1080.0f, 1920.0f};
    }
    m_MatchWidthOrHeight = Math::Clamp01(m_MatchWidthOrHeight);
}

} // namespace Lumo::Engine
