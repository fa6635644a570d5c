/*
 * Derives scaled resolution, density and physical size from the reported values.
 */
#include "game/input/ScreenData.h"

namespace OrvaneSDKSlim
{

void ScreenData::Calculate(const glm::vec2 i_Resolution, const float i_DPI)
{
    m_OriginalRes = i_Resolution;
    m_OriginalDPI = i_DPI;
    m_ScalingVector = glm::vec2(1.0f);
    Scaling = (m_ScalingVector.x + m_ScalingVector.y) * 0.5f;
    m_FinalRes = i_Resolution * m_ScalingVector;
    // An unknown density uses the fallback: 1280 pixels at 320 give 4 inches.
    FinalDPI = i_DPI > 0.0f ? i_DPI * Scaling : k_FallbackDPI;
    m_ScreenSizeInch = m_FinalRes / FinalDPI * m_ScalingVector;
    m_ScreenSizeCm = m_ScreenSizeInch * 2.54f;
}

} // namespace OrvaneSDKSlim
