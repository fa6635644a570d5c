/*
 * Turns a camera's settings and its transform into matrices, points and rays. PixelRect underlies
 * the rest: Aspect and SafePixelSize derive from it on each call, so results follow a change of
 * screen size without any refresh. Conversions between world and screen pass through viewport
 * space, one step each way. HalfExtentsAt gives the scale for both directions and has to agree
 * with ProjectionMatrix, or converted points drift from what is drawn.
 */
#include "engine/render/Camera.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Scene.h"
#include "engine/math/MathUtils.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Lumo::Engine
{
namespace
{
constexpr float MinFieldOfView = 0.01f;
constexpr float MaxFieldOfView = 179.0f;
constexpr float MinNearClip = 0.001f;
constexpr float MinDepthRange = 0.001f;
constexpr float MinOrthographicSize = 0.0001f;
} // namespace

void ViewportRect::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("X", X);
    io_Reflector.Field("Y", Y);
    io_Reflector.Field("Width", Width);
    io_Reflector.Field("Height", Height);
}

void Camera::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("m_FieldOfView", m_FieldOfView);
    io_Reflector.Field("m_NearClipPlane", m_NearClipPlane);
    io_Reflector.Field("m_FarClipPlane", m_FarClipPlane);
    io_Reflector.Field("m_Orthographic", m_Orthographic);
    io_Reflector.Field("m_OrthographicSize", m_OrthographicSize);
    io_Reflector.Field("m_BackgroundColor", m_BackgroundColor);
    io_Reflector.Field("m_ClearFlags", m_ClearFlags);
    io_Reflector.Field("m_Depth", m_Depth);
    io_Reflector.Field("m_Rect", m_Rect);
    if (!io_Reflector.Writes())
        return;
    // The range tests are written negated so that NaN, which fails every comparison, is rejected
    // as well.
    if (!(m_FieldOfView >= MinFieldOfView && m_FieldOfView <= MaxFieldOfView))
        io_Reflector.Fail(fmt::format("expected m_FieldOfView between {} and {} degrees, not {}",
                                      MinFieldOfView, MaxFieldOfView, m_FieldOfView));
    if (!(m_NearClipPlane >= MinNearClip))
        io_Reflector.Fail(
            fmt::format("expected m_NearClipPlane of at least {}, not {}", MinNearClip, m_NearClipPlane));
    if (!(m_FarClipPlane > m_NearClipPlane))
        io_Reflector.Fail(fmt::format("expected m_FarClipPlane beyond m_NearClipPlane ({}), not {}",
                                      m_NearClipPlane, m_FarClipPlane));
    if (!(m_OrthographicSize >= MinOrthographicSize))
        io_Reflector.Fail(fmt::format("expected m_OrthographicSize of at least {}, not {}",
                                      MinOrthographicSize, m_OrthographicSize));
}

Camera* Camera::Main(const Scene& i_Scene)
{
    for (Camera* camera : i_Scene.FindObjectsOfType<Camera>())
        if (camera->IsEnabled() && camera->GetGameObject().CompareTag(MainCameraTag))
            return camera;
    return nullptr;
}

Camera* Camera::Main(const Scene& i_Scene, Ref<Camera>& io_Held)
{
    if (Camera* const held = io_Held.Get(); held != nullptr && held->IsActiveAndEnabled() &&
                                            !held->GetGameObject().IsDestroyed() &&
                                            held->GetGameObject().CompareTag(MainCameraTag))
        return held;
    // When no camera qualifies the reference is left empty, so the next call searches the scene
    // again.
    io_Held = Main(i_Scene);
    return io_Held.Get();
}

void Camera::SetFieldOfView(float i_Degrees)
{
    m_FieldOfView = std::clamp(i_Degrees, MinFieldOfView, MaxFieldOfView);
}

void Camera::SetNearClipPlane(float i_Distance)
{
    m_NearClipPlane = std::max(i_Distance, MinNearClip);
}

void Camera::SetFarClipPlane(float i_Distance)
{
    // Stored as given, even when nearer than the near plane, so the two planes can be set in
    // either order; ProjectionMatrix pushes the far one out when it builds the matrix.
    m_FarClipPlane = i_Distance;
}

void Camera::SetOrthographicSize(float i_HalfHeight)
{
    m_OrthographicSize = std::max(i_HalfHeight, MinOrthographicSize);
}

ViewportRect Camera::PixelRect() const
{
    const glm::vec2 screen = Screen::Size();
    const float x0 = Math::Clamp01(m_Rect.X) * screen.x;
    const float y0 = Math::Clamp01(m_Rect.Y) * screen.y;
    // The far edge is clamped from the unclamped X, so a rectangle hanging off the screen loses
    // its hidden part instead of sliding: X -0.25 and Width 0.5 on 800 pixels run from 0 to 200.
    const float x1 = Math::Clamp01(m_Rect.X + m_Rect.Width) * screen.x;
    const float y1 = Math::Clamp01(m_Rect.Y + m_Rect.Height) * screen.y;
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

glm::vec2 Camera::SafePixelSize() const
{
    // An empty rectangle draws nothing; converting as if it were one pixel keeps the answers finite.
    const ViewportRect pixels = PixelRect();
    return {std::max(pixels.Width, 1.0f), std::max(pixels.Height, 1.0f)};
}

float Camera::Aspect() const
{
    const ViewportRect pixels = PixelRect();
    // Tests the true size, not SafePixelSize, so a rectangle 0 by 600 gives 1 and not 1/600.
    return pixels.Width > 0.0f && pixels.Height > 0.0f ? pixels.Width / pixels.Height : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const
{
    const Transform& transform = GetTransform();
    const glm::mat3 rotation = glm::mat3_cast(transform.Rotation());
    // The transpose of a pure rotation is its inverse. With the camera unrotated at z = -10, the
    // world origin lands at z = 10 here and at -10 after the flip below.
    const glm::mat3 worldToCamera = glm::transpose(rotation);
    glm::mat4 view(worldToCamera);
    view[3] = glm::vec4(-(worldToCamera * transform.Position()), 1.0f);
    // Our camera looks along +z, OpenGL's down -z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * view;
}

glm::mat4 Camera::ProjectionMatrix() const
{
    const float farPlane = std::max(m_FarClipPlane, m_NearClipPlane + MinDepthRange);
    const float aspect = Aspect();
    if (m_Orthographic)
    {
        const float halfWidth = m_OrthographicSize * aspect;
        return glm::orthoRH_NO(-halfWidth, halfWidth, -m_OrthographicSize, m_OrthographicSize,
                               m_NearClipPlane, farPlane);
    }
    return glm::perspectiveRH_NO(m_FieldOfView * Math::Deg2Rad, aspect, m_NearClipPlane, farPlane);
}

// At 60 degrees and distance 10 the half height is tan(30°) * 10, about 5.77. A negative distance
// gives negative extents, which is what mirrors points behind the camera. The orthographic size
// ignores distance.
glm::vec2 Camera::HalfExtentsAt(float i_Distance) const
{
    const float aspect = Aspect();
    if (m_Orthographic)
        return {m_OrthographicSize * aspect, m_OrthographicSize};
    const float halfHeight = std::tan(m_FieldOfView * Math::Deg2Rad * 0.5f) * i_Distance;
    return {halfHeight * aspect, halfHeight};
}

glm::vec3 Camera::CameraToWorld(glm::vec3 i_CameraPoint) const
{
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation() * i_CameraPoint;
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 i_World) const
{
    const Transform& transform = GetTransform();
    const glm::vec3 local = glm::inverse(transform.Rotation()) * (i_World - transform.Position());
    // A point in the camera's own plane has no perspective image; a sliver of distance keeps it finite.
    float distance = local.z;
    if (!m_Orthographic && std::abs(distance) < 1e-6f)
        distance = std::copysign(1e-6f, distance);
    const glm::vec2 halfExtents = HalfExtentsAt(distance);
    const glm::vec2 ndc = glm::vec2(local) / halfExtents;
    return {ndc * 0.5f + 0.5f, local.z};
}

// In perspective a z of 0 collapses every viewport point onto the camera's position, so callers
// need a non-zero distance to tell points apart.
glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 i_Viewport) const
{
    const glm::vec2 ndc = glm::vec2(i_Viewport) * 2.0f - 1.0f;
    return CameraToWorld({ndc * HalfExtentsAt(i_Viewport.z), i_Viewport.z});
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 i_Screen) const
{
    const ViewportRect pixels = PixelRect();
    // Measured from the clipped rectangle's corner and not clamped: with the rectangle at x 400
    // and 400 wide, pixel 600 gives 0.5 and pixel 200 gives -0.5.
    return {(glm::vec2(i_Screen) - glm::vec2(pixels.X, pixels.Y)) / SafePixelSize(), i_Screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 i_Viewport) const
{
    const ViewportRect pixels = PixelRect();
    return {glm::vec2(pixels.X, pixels.Y) + glm::vec2(i_Viewport) * SafePixelSize(), i_Viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 i_World) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(i_World));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 i_Screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(i_Screen));
}

Ray Camera::ViewportPointToRay(glm::vec2 i_Viewport) const
{
    const glm::vec3 onNearPlane = ViewportToWorldPoint({i_Viewport, m_NearClipPlane});
    if (m_Orthographic)
        return {onNearPlane, GetTransform().Forward()};
    // The near plane's minimum distance keeps this difference from being zero. It is not unit
    // length: it grows from the near distance at the centre towards the edges.
    return {onNearPlane, onNearPlane - GetTransform().Position()};
}

Ray Camera::ScreenPointToRay(glm::vec2 i_Screen) const
{
    // The zero depth is a filler that the conversion to vec2 drops; ViewportPointToRay supplies
    // the near distance itself.
    return ViewportPointToRay(glm::vec2(ScreenToViewportPoint({i_Screen, 0.0f})));
}

} // namespace Lumo::Engine
