/*
 * Keeps a designed field of view apart from the one the camera really has, and derives the second
 * from the first whenever the screen size or the design changes.
 */
#include "game/cameras/CameraFOVSize.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace Lumo::Game::Cameras
{

float CameraFOVSize::FieldOfViewFor(const float i_FieldOfView, const float i_MinWH, const int i_Width,
                                    const int i_Height)
{
    if (i_Width <= 0 || i_Height <= 0)
        return i_FieldOfView;
    const float ratio = static_cast<float>(i_Width) / static_cast<float>(i_Height);
    // Scales the angle itself: 60 degrees with MinWH 0.56 on 1080 by 2400 (ratio 0.45) gives 0.56
    // * 60 / 0.45, about 74.7.
    return ratio < i_MinWH ? i_MinWH * i_FieldOfView / ratio : i_FieldOfView;
}

float CameraFOVSize::TiltFor(const float i_Designed, const float i_Widened, const float i_TiltShare)
{
    // Half the widening lies above the centre: from 60 to 74.7 with a share of 1 the pitch is
    // about 7.3 degrees.
    return std::clamp(i_TiltShare, 0.0f, 1.0f) * std::max(0.0f, i_Widened - i_Designed) * 0.5f;
}

void CameraFOVSize::Start()
{
    // Must be read before check, which overwrites the camera's value with the widened one.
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
    // Before the first check the stored size is 0 by 0, so the value reaches the camera unwidened
    // and Start reads it back intact.
    m_FOVOriginal = i_FieldOfView;
    apply();
}

void CameraFOVSize::apply()
{
    Engine::Camera* const camera = Camera.Get();
    if (camera == nullptr)
        return;
    const float widened = FieldOfViewFor(m_FOVOriginal, MinWH, m_WidthOld, m_HeightOld);
    camera->SetFieldOfView(widened);
    // Replaces the camera's whole local rotation, yaw and roll included; a share of 0 leaves it
    // alone.
    if (TiltShare > 0.0f)
        camera->GetTransform().SetLocalEulerAngles(
            glm::vec3(TiltFor(m_FOVOriginal, widened, TiltShare), 0.0f, 0.0f));
}

void CameraFOVSize::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Camera", Camera);
    io_Reflector.Field("MinWH", MinWH);
    io_Reflector.Field("TiltShare", TiltShare);
}

} // namespace Lumo::Game::Cameras
