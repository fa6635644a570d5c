#pragma once
// The crosshair of the crosshair input: the marker the crosshair surface moves with the finger.
// Every frame it casts the main camera's ray through its screen position, shows the target
// picture when that ray meets an enemy or a target, and answers the world point the player's guns
// aim at (GetHitPoint). The player's own body never blocks the ray, and a ray that meets only the
// ground (or nothing) aims at chest height on the camera ray instead of the ground point.

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Sprite.h"

#include <glm/vec3.hpp>
#include <optional>

namespace Lumo::Engine
{
class Camera;
class Collider;
class Image;
class RectTransform;
class Reflector;
struct RaycastHit;
struct Ray;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class Crosshair : public Engine::Component
{
public:
    // The height above the ground aimed at when the ray finds nothing better.
    static constexpr float k_GroundAimHeight = 0.9f;
    static constexpr float k_RayLength = 999.0f;
    static constexpr float k_FadeTime = 0.1f;

    // The point the player's guns should aim at this frame (the world origin without a main camera).
    glm::vec3 GetHitPoint() const;
    void Show(bool i_IsAnimation);
    void Hide(bool i_IsAnimation);
    // Whether the icon shows the target picture (for the player's eyes only).
    bool HasTargetLook() const { return m_HasTargetLook; }

    // Through the crosshair's screen position, over the main camera's viewport.
    std::optional<Engine::Ray> CameraRay() const;

    // The point of a ray at the ground-aim height (undefined for a ray parallel to the ground).
    static glm::vec3 GroundAimPoint(const Engine::Ray& i_Ray);

    void Reflect(Engine::Reflector& io_Reflector);

    // The crosshair's own rectangle; the crosshair surface moves its anchored position.
    Engine::Ref<Engine::RectTransform> Self;

protected:
    void OnEnable() override;
    void LateUpdate() override;

    Engine::Ref<Engine::Image> m_Icon;
    Engine::AssetRef<Engine::Sprite> m_HaveTarget;
    Engine::AssetRef<Engine::Sprite> m_NoTarget;
    Engine::Color m_NoTargetColor{1.0f, 0.35f, 0.35f, 1.0f};
    Engine::LayerMask m_LayerMaskTarget = Engine::Layers::None;

private:
    struct Hit
    {
        glm::vec3 Point{0.0f};
        Engine::Ref<Engine::Collider> Collider;
    };

    // The nearest hit of the camera ray that may be aimed at.
    std::optional<Hit> getHit(const Engine::Ray& i_Ray) const;
    void setLook(bool i_HaveTarget);
    void updateLook();
    static bool isMainPlayerBody(const Engine::RaycastHit& i_Hit);

    bool m_HasTargetLook = false;
    mutable Engine::Ref<Engine::Camera> m_MainCamera;
};

} // namespace Lumo::Game::UI
