#pragma once
// The aim marker of the drag input: while the player fires (and the drag settings ask for it),
// it shows, a moment after firing starts, where one pistol's aim ray ends, with the target picture
// when that ray meets a character or a target. It follows the main player through the
// AimMarkerSource the player implements, and finds the new player after a continue.

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"

namespace Lumo::Engine
{
class Camera;
class Image;
class RectTransform;
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::Characters
{
class CharacterBase;
}

namespace Lumo::Game::UI
{

class AimMarkerSource;

class CrosshairAimDrag : public Engine::Component
{
public:
    static constexpr float k_ShowDelay = 0.15f;
    static constexpr float k_FadeTime = 0.15f;

    // The player followed now (null before one is found).
    Characters::CharacterBase* Player() const { return m_Player.Get(); }
    // Whether the marker shows the target picture (for the player's eyes only).
    bool HasTargetLook() const { return m_HasTargetLook; }

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void OnEnable() override;
    void OnDisable() override;

    bool m_Left = false; // follow the left pistol instead of the right one
    Engine::Ref<Engine::Image> m_CrossIcon;
    Engine::Ref<Engine::RectTransform> m_Self;
    Engine::Ref<Engine::RectTransform> m_Parent; // the marker is placed in its local space
    Engine::Ref<Engine::Camera> m_MainCamera;    // held between frames
    Engine::AssetRef<Engine::Sprite> m_HaveTarget;
    Engine::AssetRef<Engine::Sprite> m_NoTarget;
    float m_AimDistance = 15.0f; // world units
    Engine::Ref<Characters::CharacterBase> m_Player;

private:
    AimMarkerSource* source() const;
    void findPlayer();
    void dropPlayer();
    void fireStart();
    void fireStop();
    void lateFrameCompleted();
    void levelContinueCallback();
    void setIconActive(bool i_Active);
    Engine::Routine showRoutine();

    Engine::RoutineHandle m_ShowRoutine;
    bool m_HasTargetLook = false;
};

} // namespace Lumo::Game::UI
