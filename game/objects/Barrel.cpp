/*
 * Adds a blast to the way a target dies. Start sizes the trigger volume and switches it on; setDie
 * later reads the lists that the trigger holds, damages the characters, pushes the bodies and then
 * lets TargetBase finish the death. Without a trigger the barrel still dies, but with no blast.
 */
#include "game/objects/Barrel.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/CharacterBase.h"
#include "game/data/GameConfig.h"
#include "game/objects/BarrelExplosionTrigger.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Lumo::Game::Objects
{

namespace
{
// Where the blast hits a character and where the barrel's own pieces fly from.
constexpr glm::vec3 k_CharacterHitOffset(0.0f, 0.5f, 0.0f);
constexpr glm::vec3 k_PiecesCentreOffset(0.0f, 0.3f, 0.0f);
} // namespace

float Barrel::ExplosionRadius() const
{
    // A positive radius on the barrel itself wins; 0 or less means the configured one, or the
    // default of BarrelData when no configuration is loaded.
    if (m_ExplosionRadius > 0.0f)
        return m_ExplosionRadius;
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    return config != nullptr ? config->ObjectsData.Barrel.ExplosionRadius
                             : Data::BarrelData{}.ExplosionRadius;
}

void Barrel::Start()
{
    TargetBase::Start();
    BarrelExplosionTrigger* const trigger = m_ExplosionTrigger.Get();
    if (trigger == nullptr)
        return;
    // The radius is set before the volume is switched on, so a volume saved inactive finds its
    // first overlaps at the right size.
    if (Engine::SphereCollider* const sphere = trigger->Trigger.Get())
        sphere->SetRadius(ExplosionRadius());
    trigger->GetGameObject().SetActive(true);
}

// The pieces always fly from the barrel itself, wherever the bullet struck it.
void Barrel::setDie(const DamageData& i_DamageData, glm::vec3 /*i_ExplosionPosition*/)
{
    const glm::vec3 position = GetTransform().Position();
    if (BarrelExplosionTrigger* const trigger = m_ExplosionTrigger.Get())
    {
        // Copies: a death may change what stands in the volume.
        const std::vector<Engine::Ref<Characters::CharacterBase>> characters = trigger->Characters;
        for (const Engine::Ref<Characters::CharacterBase>& ref : characters)
        {
            Characters::CharacterBase* const character = ref.Get();
            if (character == nullptr || !character->GetGameObject().ActiveInHierarchy())
                continue;
            Characters::CharacterBase::DamageData damage(*this);
            damage.ExplosionData = m_CharacterExplosion;
            const glm::vec3 away = character->GetTransform().Position() - position;
            // A character standing exactly on the barrel is thrown upwards.
            const glm::vec3 direction =
                glm::dot(away, away) > 0.0f ? glm::normalize(away) : glm::vec3(0.0f, 1.0f, 0.0f);
            // The hit point, 0.5 above the barrel's position, is the same for all of them; only
            // the direction differs. A character at (3, 0, 4) from the barrel is hit along (0.6,
            // 0, 0.8), and the damage passed does not fall with distance.
            character->Damage(position + k_CharacterHitOffset, direction, damage, BlastDamage);
        }

        // Copied after the characters were hit, so it includes what those hits changed in the
        // list.
        const std::vector<Engine::Ref<Engine::Rigidbody>> bodies = trigger->Rigidbodies;
        std::vector<const Engine::Rigidbody*> pushed;
        for (const Engine::Ref<Engine::Rigidbody>& ref : bodies)
        {
            Engine::Rigidbody* const body = ref.Get();
            // A body listed for each of its colliders is pushed once.
            if (body == nullptr || !body->GetGameObject().ActiveInHierarchy() ||
                std::find(pushed.begin(), pushed.end(), body) != pushed.end())
                continue;
            pushed.push_back(body);
            body->AddExplosionForce(BodyPushForce, position, ExplosionRadius() + BodyPushExtraRadius,
                                    BodyPushUpModifier, Engine::ForceMode::Impulse);
        }
    }
    // Comes last, so the blast is dealt before the base class carries out the barrel's own death.
    TargetBase::setDie(i_DamageData, position + k_PiecesCentreOffset);
}

void Barrel::Reflect(Engine::Reflector& io_Reflector)
{
    TargetBase::Reflect(io_Reflector);
    io_Reflector.Field("m_ExplosionTrigger", m_ExplosionTrigger);
    io_Reflector.Field("m_CharacterExplosion", m_CharacterExplosion);
    io_Reflector.Field("m_ExplosionRadius", m_ExplosionRadius);
}

} // namespace Lumo::Game::Objects
