#pragma once
// The axe enemy. Woken by an activation volume, it picks one of its swings, runs at its target,
// and once inside the swing's distance starts the swing while still closing in; the swing's
// animation event strikes the target for 1 and the enemy then stands idle. A shield, when it has
// one, takes the first bullet instead of the enemy and drops away.

#include "engine/core/Ref.h"
#include "game/characters/CharacterEnemyBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Game::Objects
{
class Axe;
class Shield;
} // namespace Lumo::Game::Objects

namespace Lumo::Game::Characters
{

class CharacterAxe : public CharacterEnemyBase
{
public:
    // The strike lands this far in front of the target, toward the enemy.
    static constexpr float k_HitInFrontOfTarget = 0.75f;

    // One swing the enemy can choose.
    struct AttackAnimationData
    {
        bool IsWork = true;              // may be chosen
        std::string Name;                // tells swings apart when choosing a different one
        std::int32_t Index = 0;          // the animator's swing index
        float DistanceToActivate = 2.0f; // swing at once when the target is this close on waking
        float DistanceAttack = 2.0f;     // switch from running to swinging below this distance
        float m_Velocity = -1.0f;        // approach speed while swinging; not positive: the run speed

        void Reflect(Engine::Reflector& io_Reflector);
    };

    eEnemyType EnemyType() const override { return m_IsShield ? eEnemyType::BatShield : eEnemyType::Bat; }
    // The run speed; a negative one is drawn once from the configured range and kept.
    float Velocity() const override;
    // A shield still held takes a character's 1-damage hit instead of the enemy.
    void Damage(glm::vec3 i_HitPosition, glm::vec3 i_Direction, const DamageData& i_DamagerData,
                int i_Damage) override;
    void AnimationEvent(std::string_view i_NameEvent) override;
    // The axe and the shield move out of the old skin first.
    void UpdateSkin(const std::string& i_SkinName) override;

    bool IsShield() const { return m_IsShield; }
    const std::optional<AttackAnimationData>& CurrentAttackAnimation() const
    {
        return m_CurrentAttackAnimation;
    }

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Start() override;
    void Update() override;
    // The axe (and a shield still held) drop first, then the common death.
    void killed(glm::vec3 i_HitPosition, glm::vec3 i_Direction, const DamageData& i_DamagerData) override;
    void skinUpdatedFinish() override;

    // Picks a swing at random, preferring working ones other than the current one.
    void initNewAttackAnimationData();

    Engine::Ref<Objects::Axe> m_Axe;
    std::vector<AttackAnimationData> m_AttackAnimationDatas;
    float m_AttackOffset = -0.3f; // added to the swing's distance while closing in
    Engine::Ref<Objects::Shield> m_Shield;
    mutable float m_Velocity = -1.0f;
    bool m_IsShield = false;
    std::optional<AttackAnimationData> m_CurrentAttackAnimation;

private:
    void startRun() override;
    void startAttack();
    void setShieldParameter();
};

} // namespace Lumo::Game::Characters
