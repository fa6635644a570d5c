#pragma once
// The size and density of the surface the game draws on. The platform backend sets them (the
// window's drawable size, the offscreen target of a screenshot, a fixed size when headless); cameras
// and the interface read them. Screen space is in pixels with the origin at the bottom-left corner,
// x to the right and y upwards.

#include <glm/vec2.hpp>

namespace Lumo::Engine
{

class Screen
{
public:
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;

    static int Width() { return s_Width; }
    static int Height() { return s_Height; }
    static glm::vec2 Size() { return {static_cast<float>(s_Width), static_cast<float>(s_Height)}; }
    // Refuses (error logged, size kept) a side below one pixel.
    static void SetSize(int i_Width, int i_Height);

    // Dots per inch; 0 when the platform cannot tell.
    static float Dpi() { return s_Dpi; }
    // Refuses (error logged) a negative or non-finite value.
    static void SetDpi(float i_Dpi);

private:
    static inline int s_Width = DefaultWidth;
    static inline int s_Height = DefaultHeight;
    static inline float s_Dpi = 0.0f;
};

} // namespace Lumo::Engine
