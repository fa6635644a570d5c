/*
 * Keeps a camera's field of view matched to the screen's shape. Start records the camera's own
 * value as the designed one, Update re-applies it when the width or height differs from the last
 * pair seen, and SetDesignedFieldOfView replaces it between resizes.
 */
#include "game/cameras/CameraFOVSize.h"

#include "engine/assets/Reflector.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Lumo::Game::Cameras
{

float CameraFOVSize::FieldOfViewFor(const float i_FieldOfView, const float i_MinWH, const int i_Width,
                                    const int i_Height)
{
    // Also covers the stored size of 0 by 0 before the first check, when the designed value goes
    // to the camera unwidened.
    if (i_Width <= 0 || i_Height <= 0)
        return i_FieldOfView;
    const float ratio = static_cast<float>(i_Width) / static_cast<float>(i_Height);
    // For 60 degrees and a MinWH of 0.56, a 1080 by 2400 screen has ratio 0.45 and gets 0.56 * 60
    // / 0.45, about 74.7.
    return ratio < i_MinWH ? i_MinWH * i_FieldOfView / ratio : i_FieldOfView;
}

void CameraFOVSize::Start()
{
    if (const Engine::Camera* const camera = Camera.Get())
        m_FOVOriginal = camera->FieldOfView();
    check();
}

void CameraFOVSize::Update()
{
    check();
}

void CameraFOVSize::check()
{
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    if (width == m_WidthOld && height == m_HeightOld)
        return;
    m_WidthOld = width;
    m_HeightOld = height;
    apply();
}

void CameraFOVSize::SetDesignedFieldOfView(const float i_FieldOfView)
{
    m_FOVOriginal = i_FieldOfView;
    apply();
}

void CameraFOVSize::apply()
{
    if (Engine::Camera* const camera = Camera.Get())
        camera->SetFieldOfView(FieldOfViewFor(m_FOVOriginal, MinWH, m_WidthOld, m_HeightOld));
}

void CameraFOVSize::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Camera", Camera);
    io_Reflector.Field("MinWH", MinWH);
}

} // namespace Lumo::Game::Cameras
