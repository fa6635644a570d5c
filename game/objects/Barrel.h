#pragma once
// An exploding barrel. A bullet bursts it like any target; the blast kills the enemies and
// bystanders inside its volume (pushing their ragdolls with its own explosion) and throws the
// loose bodies there. Barrels never damage each other directly: a chain reaction comes from the
// thrown bodies and the bullets.

#include "engine/core/Ref.h"
#include "game/objects/ExplosionData.h"
#include "game/objects/TargetBase.h"

namespace Lumo::Game::Objects
{

class BarrelExplosionTrigger;

class Barrel : public TargetBase
{
public:
    // The characters a blast kills take this much damage: more than any character has.
    static constexpr int BlastDamage = 999;
    // The loose bodies are pushed with this strength over a sphere this much larger than the blast.
    static constexpr float BodyPushForce = 20.0f;
    static constexpr float BodyPushExtraRadius = 8.0f;
    static constexpr float BodyPushUpModifier = 0.75f;

    eType Type() const override { return eType::Barrel; }
    // The barrel's own radius, or the configured one when it sets none.
    float ExplosionRadius() const;

    void setDie(const DamageData& i_DamageData, glm::vec3 i_ExplosionPosition) override;

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Start() override;

    Engine::Ref<BarrelExplosionTrigger> m_ExplosionTrigger;
    ExplosionData m_CharacterExplosion;
    float m_ExplosionRadius = -1.0f;
};

} // namespace Lumo::Game::Objects
