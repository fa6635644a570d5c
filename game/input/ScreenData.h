#pragma once
// The screen's metrics as the input manager measures them: resolution and density as reported,
// the scaled resolution and density touch is measured in, and the physical size they imply.
// Drags are turned into inches with FinalDPI, so the same finger motion reads the same on any
// density.

#include <glm/vec2.hpp>

namespace OrvaneSDKSlim
{

struct ScreenData
{
    // Assumed when the platform cannot tell the density.
    static constexpr float k_FallbackDPI = 320.0f;

    glm::vec2 m_OriginalRes{0.0f}; // pixels
    float m_OriginalDPI = 0.0f;
    glm::vec2 m_FinalRes{0.0f};
    float FinalDPI = k_FallbackDPI;
    glm::vec2 m_ScreenSizeInch{0.0f};
    glm::vec2 m_ScreenSizeCm{0.0f};
    glm::vec2 m_ScalingVector{1.0f};
    float Scaling = 1.0f;

    // Measures a screen of this size and density (0: unknown).
    void Calculate(glm::vec2 i_Resolution, float i_DPI);
};

} // namespace OrvaneSDKSlim
