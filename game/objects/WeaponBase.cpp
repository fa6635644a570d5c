/*
 * Fires bullets and casts the aim ray, both from the muzzle of the shown skin. ShootByAim and
 * ShootByTarget only work out a direction; ShootByDirection spawns, initialises and announces the
 * bullet. Skin is looked up on each query rather than cached, so muzzle, grip and ray follow
 * whichever skin object is active. The aim ray node is the exception: it is moved by hand at Start
 * and after a skin change.
 */
#include "game/objects/WeaponBase.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Rotation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Sprite.h"
#include "game/characters/CharacterBase.h"
#include "game/managers/LevelSpawner.h"
#include "game/objects/BulletCharacter.h"
#include "game/objects/WeaponAimRay.h"
#include "game/objects/WeaponSkin.h"

#include <glm/geometric.hpp>

namespace Lumo::Game::Objects
{

namespace
{
// Every bullet of every gun does this much damage.
constexpr int k_BulletDamage = 1;
} // namespace

void WeaponBase::TemplatesData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Bullet", Bullet);
}

void WeaponBase::Start()
{
    moveAimRayToMuzzle();
    // The mask holds no layer until this runs, and GetTargetPosition casts with it.
    m_TargetLayerMask = Engine::Layers::MaskOf(eLayers::Ground, eLayers::Target, eLayers::Character);
}

WeaponSkin* WeaponBase::Skin() const
{
    WeaponSkin* first = nullptr;
    for (const Engine::Ref<WeaponSkin>& entry : m_Skins)
    {
        WeaponSkin* const skin = entry.Get();
        if (skin == nullptr)
            continue;
        if (skin->GetGameObject().ActiveSelf())
            return skin;
        // Remembers the first usable entry but keeps looking, since an active skin later in the
        // list takes precedence.
        if (first == nullptr)
            first = skin;
    }
    // This query can change the scene: with no skin active it switches one on, so the next call
    // finds it active.
    if (first != nullptr)
        first->GetGameObject().SetActive(true);
    return first;
}

glm::vec3 WeaponBase::BulletCreatePosition() const
{
    const WeaponSkin* const skin = Skin();
    return skin != nullptr ? skin->BulletCreatePosition() : GetTransform().Position();
}

Engine::Transform& WeaponBase::LeftHand() const
{
    const WeaponSkin* const skin = Skin();
    return skin != nullptr ? skin->LeftHandPosition() : GetTransform();
}

glm::vec3 WeaponBase::AimDirection() const
{
    const Objects::WeaponAimRay* const ray = m_WeaponAimRay.Get();
    return ray != nullptr ? ray->Direction() : GetTransform().Forward();
}

BulletCharacter* WeaponBase::ShootByAim(Characters::CharacterBase* const i_Character, const float i_Velocity,
                                        const bool i_RemoveDirY, const bool i_CanShootToGround)
{
    glm::vec3 direction = AimDirection();
    // Flattening shortens the vector and it is not rescaled here: (0.6, -0.8, 0) goes on as (0.6,
    // 0, 0). It serves only to orient the bullet; speed comes from i_Velocity.
    if (i_RemoveDirY)
        direction.y = 0.0f;
    return ShootByDirection(i_Character, direction, i_Velocity, i_CanShootToGround);
}

BulletCharacter* WeaponBase::ShootByTarget(Characters::CharacterBase* const i_Character,
                                           const glm::vec3 i_Target, const float i_Velocity,
                                           const bool i_CanShootToGround)
{
    const glm::vec3 toTarget = i_Target - BulletCreatePosition();
    const float length = glm::length(toTarget);
    // A target exactly on the muzzle has no direction and would divide by zero, so the shot
    // follows the aim instead.
    const glm::vec3 direction = length > 0.0f ? toTarget / length : AimDirection();
    return ShootByDirection(i_Character, direction, i_Velocity, i_CanShootToGround);
}

BulletCharacter* WeaponBase::ShootByDirection(Characters::CharacterBase* const i_Character,
                                              const glm::vec3 i_Direction, const float i_Velocity,
                                              const bool i_CanShootToGround)
{
    BulletCharacter* const bullet =
        Engine::Instantiate(m_TemplatesData.Bullet, GetScene(), BulletCreatePosition(),
                            Engine::Math::LookRotation(i_Direction), Managers::LevelSpawner::Root());
    // Callers get null here, and no shot is announced.
    if (bullet == nullptr)
    {
        Engine::Log::Warning(
            "weapon '{}' cannot fire: its bullet template '{}' is missing or has no BulletCharacter",
            GetGameObject().Name(), m_TemplatesData.Bullet.Path());
        return nullptr;
    }
    bullet->Init(i_Character, k_BulletDamage, i_Velocity, i_CanShootToGround);
    // Hung on the weapon so that the muzzle object moves with the gun, not with the bullet.
    if (Engine::GameObject* const muzzle = bullet->GetMuzzle())
        muzzle->GetTransform().SetParent(&GetTransform());
    // Raised after Init, so listeners receive a bullet that already has its shooter, damage and
    // velocity.
    ShootListeners(*this, i_Character, *bullet);
    return bullet;
}

WeaponBase::TargetPoint WeaponBase::GetTargetPosition(const bool i_RemoveDirY, const float i_Distance) const
{
    const glm::vec3 origin = BulletCreatePosition();
    glm::vec3 direction = AimDirection();
    if (i_RemoveDirY)
        direction.y = 0.0f;
    const float length = glm::length(direction);
    // A gun pointing straight up or down has nothing left once levelled; the muzzle point is
    // returned rather than dividing by zero.
    if (length <= 0.0f)
        return {origin, nullptr};
    // Restores unit length after flattening, so that i_Distance is the true reach: (0.6, 0, 0)
    // with distance 10 ends 10 units away, not 6.
    direction /= length;
    if (const Engine::PhysicsWorld* const world = Engine::PhysicsWorld::Of(GetScene()))
        if (const std::optional<Engine::RaycastHit> hit =
                world->Raycast(origin, direction, i_Distance, m_TargetLayerMask))
            return {hit->Point, hit->Collider};
    // Also reached when the scene has no physics world.
    return {origin + direction * i_Distance, nullptr};
}

void WeaponBase::StartRagdoll(const glm::vec3 i_Position)
{
    GetGameObject().SetActive(false);
    // Without a loose body the gun is simply hidden.
    if (Engine::Rigidbody* const body = m_BodyRagdoll.Get())
        m_ExplosionData.Explosion(*body, i_Position);
}

void WeaponBase::SetSkinName(const std::string_view i_Name)
{
    bool matched = false;
    for (const Engine::Ref<WeaponSkin>& entry : m_Skins)
        if (WeaponSkin* const skin = entry.Get())
        {
            // Skins that do not match are switched off in the same pass, and several sharing the
            // name are all shown.
            const bool show = skin->GetGameObject().Name() == i_Name;
            skin->GetGameObject().SetActive(show);
            matched = matched || show;
        }
    // With every skin now off, the first usable one is shown, so an unknown name does not leave
    // the gun invisible.
    if (!matched)
        for (const Engine::Ref<WeaponSkin>& entry : m_Skins)
            if (WeaponSkin* const skin = entry.Get())
            {
                skin->GetGameObject().SetActive(true);
                break;
            }
    // Muzzles can differ between skins, so the ray must move after the switch; earlier, Skin could
    // still return the old one.
    moveAimRayToMuzzle();
}

std::vector<std::string> WeaponBase::SkinNames() const
{
    // Names come in list order with empty entries skipped, and each works as an argument to
    // SetSkinName and GetIcon.
    std::vector<std::string> names;
    for (const Engine::Ref<WeaponSkin>& entry : m_Skins)
        if (const WeaponSkin* const skin = entry.Get())
            names.push_back(skin->GetGameObject().Name());
    return names;
}

Engine::Sprite* WeaponBase::GetIcon(const std::string_view i_Name) const
{
    // The first match decides, shown or not, and its icon may itself be null.
    for (const Engine::Ref<WeaponSkin>& entry : m_Skins)
        if (const WeaponSkin* const skin = entry.Get();
            skin != nullptr && skin->GetGameObject().Name() == i_Name)
            return skin->Icon.Get();
    return nullptr;
}

void WeaponBase::moveAimRayToMuzzle()
{
    Objects::WeaponAimRay* const ray = m_WeaponAimRay.Get();
    const WeaponSkin* const skin = Skin();
    // Only the position is copied; the ray keeps its own rotation, and so the shot direction.
    if (ray != nullptr && skin != nullptr)
        ray->GetTransform().SetPosition(skin->BulletCreatePosition());
}

void WeaponBase::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Skins", m_Skins);
    io_Reflector.Field("m_BodyRagdoll", m_BodyRagdoll);
    io_Reflector.Field("m_WeaponAimRay", m_WeaponAimRay);
    io_Reflector.Field("m_ExplosionData", m_ExplosionData);
    io_Reflector.Field("m_TemplatesData", m_TemplatesData);
}

} // namespace Lumo::Game::Objects
