#pragma once
// A view into the scene: perspective (vertical field of view) or orthographic, clip planes, the
// colour it clears to, and the part of the screen it draws on. It also converts between the spaces
// the game talks in, headless as well, from the Screen's size:
//   world     the scene's axes (x right, y up, z forward; left-handed)
//   viewport  normalised over the camera's own rectangle: (0, 0) bottom-left, (1, 1) top-right
//   screen    pixels, origin at the bottom-left of the screen, x right, y up
// In both viewport and screen points z is the distance from the camera along its forward axis; a
// negative z means the point lies behind the camera (its x and y are then mirrored, as projection does).
//
// The camera looks along its transform's +z. OpenGL's eye space looks down -z and is right-handed,
// so the view matrix is the inverse of the camera's pose (position and rotation, scale ignored)
// followed by a flip of z: x and y stay, z = -distance. That flip mirrors the world, which is why
// front faces that are counter-clockwise in our axes stay counter-clockwise on screen, the OpenGL
// default. Projection matrices are OpenGL's (right-handed eye space, depth -1 to 1).

#include "engine/assets/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Ray.h"

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <string_view>

namespace Lumo::Engine
{

class Reflector;

// A rectangle given by its bottom-left corner and its size.
struct ViewportRect
{
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 1.0f;
    float Height = 1.0f;

    void Reflect(Reflector& io_Reflector);
    friend bool operator==(const ViewportRect&, const ViewportRect&) = default;
};

enum class CameraClear
{
    SolidColor, // colour and depth: the main view
    DepthOnly,  // keeps what earlier cameras drew: an overlay such as the interface
    Nothing
};
LUMO_ENUM_NAMES(CameraClear, SolidColor, DepthOnly, Nothing)

class Camera final : public Component
{
public:
    // The tag that marks the main camera's object.
    static constexpr std::string_view MainCameraTag = "MainCamera";
    // The first camera active and enabled in the scene whose object carries MainCameraTag, or null.
    static Camera* Main(const Scene& i_Scene);
    // The same for per-frame code: the held camera while it still is one such, else found again
    // and held.
    static Camera* Main(const Scene& i_Scene, Ref<Camera>& io_Held);

    // Vertical, in degrees; kept within [0.01, 179].
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float i_Degrees);
    // The near plane stays at least 0.001 units out and the far plane beyond the near one.
    float NearClipPlane() const { return m_NearClipPlane; }
    void SetNearClipPlane(float i_Distance);
    float FarClipPlane() const { return m_FarClipPlane; }
    void SetFarClipPlane(float i_Distance);

    bool IsOrthographic() const { return m_Orthographic; }
    void SetOrthographic(bool i_Orthographic) { m_Orthographic = i_Orthographic; }
    // Half the height of the orthographic view in world units; kept at 0.0001 or more.
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float i_HalfHeight);

    // Also the colour distance fog fades to.
    Color BackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(Color i_Color) { m_BackgroundColor = i_Color; }
    CameraClear ClearFlags() const { return m_ClearFlags; }
    void SetClearFlags(CameraClear i_Clear) { m_ClearFlags = i_Clear; }
    // Cameras draw in increasing depth (the interface camera after the main one).
    float Depth() const { return m_Depth; }
    void SetDepth(float i_Depth) { m_Depth = i_Depth; }
    // Bit n set: objects on layer n are drawn.
    std::uint32_t CullingMask() const { return m_CullingMask; }
    void SetCullingMask(std::uint32_t i_Mask) { m_CullingMask = i_Mask; }

    // Normalised over the screen.
    ViewportRect Rect() const { return m_Rect; }
    void SetRect(ViewportRect i_Rect) { m_Rect = i_Rect; }
    // The rectangle in pixels, clipped to the screen.
    ViewportRect PixelRect() const;
    float PixelWidth() const { return PixelRect().Width; }
    float PixelHeight() const { return PixelRect().Height; }
    // Width over height of the pixel rectangle (1 when it is empty).
    float Aspect() const;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    glm::vec3 WorldToViewportPoint(glm::vec3 i_World) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 i_Viewport) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 i_World) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 i_Screen) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 i_Screen) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 i_Viewport) const;

    // From the near plane through the point, away from the camera (along the forward axis when
    // orthographic).
    Ray ViewportPointToRay(glm::vec2 i_Viewport) const;
    Ray ScreenPointToRay(glm::vec2 i_Screen) const;

    // Values outside the ranges the setters keep fail the load. The culling mask is not a field yet.
    void Reflect(Reflector& io_Reflector);

private:
    // Half the width and height of the view at a distance in front of the camera.
    glm::vec2 HalfExtentsAt(float i_Distance) const;
    glm::vec3 CameraToWorld(glm::vec3 i_CameraPoint) const;
    glm::vec2 SafePixelSize() const;

    float m_FieldOfView = 60.0f;
    float m_NearClipPlane = 0.3f;
    float m_FarClipPlane = 1000.0f;
    bool m_Orthographic = false;
    float m_OrthographicSize = 5.0f;
    Color m_BackgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    CameraClear m_ClearFlags = CameraClear::SolidColor;
    float m_Depth = 0.0f;
    std::uint32_t m_CullingMask = 0xFFFFFFFFu;
    ViewportRect m_Rect;
};

} // namespace Lumo::Engine
