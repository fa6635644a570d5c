#pragma once
// The gun enemy. Woken by an activation volume, it walks toward its target until it is within its
// attack distance, then stands and shoots at it at its fire rate for as long as it lives, turning
// to follow. Its first bullets fly straight and may burst on the ground; from the configured bullet
// on they home in on the target. A continue puts it back to waiting with its count reset.

#include "engine/core/Ref.h"
#include "game/characters/CharacterEnemyBase.h"

#include <cstdint>
#include <string>

namespace Lumo::Game::Data
{
struct CharacterGunData;
}

namespace Lumo::Game::Objects
{
class WeaponBase;
}

namespace Lumo::Game::Characters
{

class CharacterGun : public CharacterEnemyBase
{
public:
    // How far above the target's feet the shots aim and homing bullets steer to.
    static constexpr float k_TargetHeight = 0.85f;
    // Seconds of the left hand's fade onto the pistol grip.
    static constexpr float k_LeftHandFadeTime = 0.2f;

    // Per-enemy timing. A negative override means the configuration applies; the distance and the
    // first delay are then drawn once from their ranges and kept.
    struct AIData
    {
        float DelayToShoot = 0.0f;    // seconds to wait for the next shot
        float DelayToShootNow = 0.0f; // seconds waited so far
        float m_DistanceToAttack = -1.0f;
        float m_FirstDelayToShoot = -1.0f;
        std::int32_t m_FireRate = -1; // shots per minute

        float DistanceToAttack(const Data::CharacterGunData& i_Config);
        float DistanceToAttackSqr(const Data::CharacterGunData& i_Config);
        float FirstDelayToShoot(const Data::CharacterGunData& i_Config);
        std::int32_t FireRate(const Data::CharacterGunData& i_Config) const;
        // 60 over the fire rate.
        float DelayToShootNext(const Data::CharacterGunData& i_Config) const;

        void Reflect(Engine::Reflector& io_Reflector);
    };

    eEnemyType EnemyType() const override { return eEnemyType::Shooting; }
    // The pistol moves out of the old skin first.
    void UpdateSkin(const std::string& i_SkinName) override;

    // Bullets fired since the level (or the last continue) began.
    int BulletCreate() const { return m_BulletCreate; }
    Objects::WeaponBase* Wapon() const { return m_Wapon.Get(); }

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Update() override;
    // The pistol drops first, then the common death.
    void killed(glm::vec3 i_HitPosition, glm::vec3 i_Direction, const DamageData& i_DamagerData) override;
    void skinUpdatedFinish() override;
    void levelContinueCallback() override;

    Engine::Ref<Objects::WeaponBase> m_Wapon;
    AIData m_AIData;
    std::int32_t m_BulletCreate = 0;

private:
    void startRun() override;
    void startAttack();
    // Also lowers the pistol.
    void goIdle() override;
    void shoot();
};

} // namespace Lumo::Game::Characters
