#pragma once
// The root of the main camera's rig: root -> rotator (viewing angle) -> hand (camera offset) ->
// camera. The root follows the player's follow point with damping and a bounded lag on each axis;
// the rig blends between the configured poses as the game moves on (start pose after a reset,
// game pose while a level runs, win or fail pose at its end), changing the field of view with
// them. The rig lives in the persistent scene and is not rebuilt with the level.
//
// With reduced camera motion chosen (a stored preference, followed the moment it changes) the
// blends take the configured gentler timing and curve, and IsMotionEffectAllowed() answers false:
// it is the one gate every camera motion effect (a shake, a kick) asks before it plays.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/cameras/TransformData.h"
#include "game/data/CameraData.h"

#include <glm/vec3.hpp>
#include <optional>

namespace Lumo::Engine
{
class Camera;
class Reflector;
class Transform;
} // namespace Lumo::Engine

namespace Lumo::Game::Characters
{
class CharacterPlayer;
}

namespace Lumo::Game::Cameras
{

class CameraRoot : public Engine::Component
{
public:
    using TransformData = Cameras::TransformData;

    static constexpr float k_DefaultFieldOfView = 60.0f;
    // How far inside the bound a clamped axis lands, so the next frame eases instead of clamping.
    static constexpr float k_DeltaInset = 0.00001f;

    struct FollowData
    {
        float RotationLerp = 0.0f; // per-second blend of the root's rotation toward the player's
        bool isWork = false;       // following is on
        glm::vec3 oldPlayerPosition{0.0f};
        bool playerPosition = false; // snap the root to the target on x and z every frame
        float maxDeltaY = 1.0f;      // the largest vertical lag
        float dampingY = 5.0f;       // per-second blend on y
        float maxDeltaXZ = 1.0f;     // the largest lag on x and on z, each on its own
        float m_DampingXZ = 5.0f;    // per-second blend on x and z

        float DampingXZ() const { return m_DampingXZ; }
        void Clear();
        void Reflect(Engine::Reflector& io_Reflector);
    };

    // The hand's local position and the rotator's local angles: the rig's current pose.
    glm::vec3 HandPosition() const;
    glm::vec3 Rotation() const;
    const FollowData& GetFollowData() const { return m_FollowData; }
    // Whether a camera motion effect may play now; off while reduced motion is chosen.
    bool IsMotionEffectAllowed() const { return !m_IsReducedMotion; }
    bool IsReducedMotion() const { return m_IsReducedMotion; }

    // Applies a pose at once (the root's own rotation back to none).
    void SetTransform(const TransformData& i_TransformData);
    // Field of view 60 and the selected start pose (or the game pose when the start pose is off).
    void SetDefaultTransform();
    // The player's follow point; the root's own position when there is no player.
    glm::vec3 TargetFollowPosition();

    int ExecutionOrder() const override;
    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Transform> m_Rotator;
    Engine::Ref<Engine::Transform> m_Hand;
    FollowData m_FollowData;
    Engine::Ref<Characters::CharacterPlayer> m_CharacterPlayer;
    mutable Engine::Ref<Engine::Camera> m_MainCamera; // held between frames

private:
    Characters::CharacterPlayer* player();
    Engine::Camera* mainCamera() const;
    void follow();
    // Blends to the pose; i_WithDelay false skips the blend's delay (a restart of a running blend).
    void startCameraAnimation(const Data::CameraData::CameraAnimationData& i_Data, bool i_WithDelay = true);
    bool isBlending() const;
    static float designedFieldOfView(const Engine::Camera* i_Camera);
    static void setFieldOfView(Engine::Camera* io_Camera, float i_FieldOfView);
    static Data::CameraData* cameraData();

    void initCompletedCallback();
    void levelStartedCallback();
    void levelCompletedCallback();
    void levelFailedCallback();
    void levelContinueCallback();
    void gameResetCallback();
    // A running blend is restarted from where it is with the timing that now applies.
    void reducedMotionChangedCallback(bool i_IsReducedMotion);

    bool m_IsReducedMotion = false;
    std::optional<Data::CameraData::CameraAnimationData> m_Blend; // the last blend started
};

} // namespace Lumo::Game::Cameras
