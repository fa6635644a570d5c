#pragma once
// A bullet fired by a character's weapon. It knows its shooter, so the victim's damage record
// names who hit it and the shooter's side is never hit by it; a gun enemy's later shots home in on
// their target, turning toward it a little every frame, and fly straight on once it is dead.

#include "engine/core/Ref.h"
#include "game/objects/Bullet.h"

#include <glm/vec3.hpp>

namespace Lumo::Game::Objects
{

class BulletCharacter : public Bullet
{
public:
    struct AutoAimData
    {
        float LerpPower = 4.0f; // turn rate toward the target, an interpolation factor per second
        Engine::Ref<Characters::CharacterBase> Character; // the homing target; none flies straight
        glm::vec3 Offset{0.0f};                           // aimed point above the target's origin

        void Reflect(Engine::Reflector& io_Reflector);
    };

    // The shooter's side and damage; a velocity that is not positive keeps the template's.
    void Init(Characters::CharacterBase* i_CharacterKiller, int i_Damage, float i_Velocity,
              bool i_IsCanShootToGround);
    // From now on the bullet turns toward the character's position plus the offset.
    void SetAutoAim(Characters::CharacterBase* i_CharacterEnemy, glm::vec3 i_Offset);

    Characters::CharacterBase* CharacterKiller() const { return m_CharacterKiller.Get(); }
    const AutoAimData& GetAutoAimData() const { return m_AutoAimData; }

    // Only the main player's hits make the hit sound.
    bool SoundHitWork() const override;
    Characters::CharacterBase::DamageData getDamageData() const override;

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Update() override;

    AutoAimData m_AutoAimData;
    Engine::Ref<Characters::CharacterBase> m_CharacterKiller;
};

} // namespace Lumo::Game::Objects
