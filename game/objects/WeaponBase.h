#pragma once
// A character's gun. It shows one of its skins, fires bullets from that skin's muzzle (aimed
// along its aim ray, at a point, or along a direction), answers where its aim ray meets the level
// (the aim laser and the drag marker draw it), and drops as a loose body when its holder dies.
// Every bullet fired by any gun is announced on ShootListeners.

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "game/characters/eLayers.h"
#include "game/objects/ExplosionData.h"

#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{
class Collider;
class Reflector;
class Rigidbody;
struct Sprite;
} // namespace Lumo::Engine

namespace Lumo::Game::Characters
{
class CharacterBase;
}

namespace Lumo::Game::Objects
{

class BulletCharacter;
class WeaponAimRay;
class WeaponSkin;

class WeaponBase : public Engine::Component
{
public:
    struct TemplatesData
    {
        Engine::TemplateRef<BulletCharacter> Bullet;

        void Reflect(Engine::Reflector& io_Reflector);
    };

    // What the aim ray meets: the hit point and its collider, or the ray's end and none.
    struct TargetPoint
    {
        glm::vec3 Position{0.0f};
        Engine::Collider* Collider = nullptr;
    };

    using ShootListener = Engine::Event<WeaponBase&, Characters::CharacterBase*, BulletCharacter&>;
    // (weapon, shooter, bullet): raised for every bullet any weapon fires.
    static inline ShootListener ShootListeners;

    // Fires along the aim ray; with i_RemoveDirY the shot stays level (only the gun's yaw counts).
    BulletCharacter* ShootByAim(Characters::CharacterBase* i_Character, float i_Velocity, bool i_RemoveDirY,
                                bool i_CanShootToGround);
    BulletCharacter* ShootByTarget(Characters::CharacterBase* i_Character, glm::vec3 i_Target,
                                   float i_Velocity, bool i_CanShootToGround);
    // Spawns one bullet (damage 1) at the muzzle facing the direction, under the level root. Null
    // when the weapon has no bullet template.
    BulletCharacter* ShootByDirection(Characters::CharacterBase* i_Character, glm::vec3 i_Direction,
                                      float i_Velocity, bool i_CanShootToGround);

    // Casts the aim ray from the muzzle against the ground, targets and characters.
    TargetPoint GetTargetPosition(bool i_RemoveDirY, float i_Distance) const;

    // Hides the gun and throws its loose copy from the position.
    void StartRagdoll(glm::vec3 i_Position);

    // Shows the skins of that object name (the first skin when none has it).
    void SetSkinName(std::string_view i_Name);
    std::vector<std::string> SkinNames() const;
    // The icon of the skin of that name; null when there is none.
    Engine::Sprite* GetIcon(std::string_view i_Name) const;

    // The shown skin: the first whose object is active, else the first one, which is then shown.
    // Null for a weapon without skins.
    WeaponSkin* Skin() const;
    // The shown skin's muzzle, or the weapon's own position without skins.
    glm::vec3 BulletCreatePosition() const;
    // The shown skin's grip for the off hand, or the weapon's own node without skins.
    Engine::Transform& LeftHand() const;
    Objects::WeaponAimRay* WeaponAimRay() const { return m_WeaponAimRay.Get(); }
    // The shot direction: the aim ray's forward, or the weapon's without one.
    glm::vec3 AimDirection() const;
    Engine::LayerMask TargetLayerMask() const { return m_TargetLayerMask; }

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Start() override;

    std::vector<Engine::Ref<WeaponSkin>> m_Skins;
    Engine::Ref<Engine::Rigidbody> m_BodyRagdoll; // loose copy thrown when the holder dies
    Engine::Ref<Objects::WeaponAimRay> m_WeaponAimRay;
    ExplosionData m_ExplosionData; // push given to the loose copy
    TemplatesData m_TemplatesData;
    Engine::LayerMask m_TargetLayerMask = Engine::Layers::None;

private:
    void moveAimRayToMuzzle();
};

} // namespace Lumo::Game::Objects
