/*
 * Compares the camera's pixel size with the remembered one each frame and, on a change, turns the
 * aspect ratio into a match value for the scaler. Start looks the camera up once; MatchFor holds
 * the arithmetic and uses no state.
 */
#include "game/ui/DynamicCanvasScaler.h"

#include "engine/assets/Reflector.h"
#include "engine/math/MathUtils.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace Lumo::Game::UI
{

void DynamicCanvasScaler::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_CanvasScaler", m_CanvasScaler);
    io_Reflector.Field("m_MinAspect", m_MinAspect);
    io_Reflector.Field("m_MaxAspect", m_MaxAspect);
    io_Reflector.Field("m_MaxAspectIpad", m_MaxAspectIpad);
}

// Two straight pieces that meet at i_MaxAspect with 0.5. With the default limits, 0.65625 lies
// halfway between 0.5625 and 0.75, so it gives 0.75.
float DynamicCanvasScaler::MatchFor(const float i_Aspect, const float i_MinAspect, const float i_MaxAspect,
                                    const float i_MaxAspectIpad)
{
    if (i_Aspect > i_MaxAspect)
        return Engine::Math::Lerp(0.5f, 1.0f,
                                  Engine::Math::InverseLerp(i_MaxAspect, i_MaxAspectIpad, i_Aspect));
    return Engine::Math::Lerp(0.0f, 0.5f, Engine::Math::InverseLerp(i_MinAspect, i_MaxAspect, i_Aspect));
}

void DynamicCanvasScaler::Start()
{
    Component::Start();
    m_Camera = Engine::Camera::Main(GetScene());
}

void DynamicCanvasScaler::Update()
{
    // Without a main camera the screen stands in: the camera's rectangle is the screen anyway.
    const Engine::Camera* const camera = m_Camera.Get();
    const float pixelWidth =
        camera != nullptr ? camera->PixelWidth() : static_cast<float>(Engine::Screen::Width());
    const float pixelHeight =
        camera != nullptr ? camera->PixelHeight() : static_cast<float>(Engine::Screen::Height());
    // Whole pixels make the comparison below exact.
    const auto width = static_cast<std::int32_t>(std::lround(pixelWidth));
    const auto height = static_cast<std::int32_t>(std::lround(pixelHeight));
    if (width == m_OldWidth && height == m_Oldheight)
        return;
    // The remembered size starts at 0 x 0, so the first real size counts as a change and sets the
    // scaler.
    m_OldWidth = width;
    m_Oldheight = height;
    Engine::CanvasScaler* const scaler = m_CanvasScaler.Get();
    // The height check also guards the division below.
    if (scaler == nullptr || height <= 0)
        return;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    scaler->SetMatchWidthOrHeight(MatchFor(aspect, m_MinAspect, m_MaxAspect, m_MaxAspectIpad));
}

} // namespace Lumo::Game::UI
