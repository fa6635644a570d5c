#pragma once
// The base of the enemies. An enemy waits on its spot until an activation volume wakes it with
// the character to attack; a failed level makes it forget its target and a continue puts it back
// on the spot it started from, so the re-spawned player finds it waiting again.

#include "engine/assets/EnumNames.h"
#include "game/characters/CharacterBase.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Lumo::Game::Characters
{

class CharacterEnemyBase : public CharacterBase
{
public:
    // Which kind of enemy it is; the enemy colours are chosen by it.
    enum class eEnemyType
    {
        Bat = 0,
        BatShield = 1,
        Shooting = 2
    };

    eTypeCharacter TypeCharacter() const override { return eTypeCharacter::Enemy; }
    virtual eEnemyType EnemyType() const { return eEnemyType::Bat; }
    // Wakes the enemy against the character; without one, against the main player in the scene.
    virtual void ActivateAI(CharacterBase* i_Character);

    // The character it attacks; null while it waits.
    CharacterBase* Enemy() const { return m_Enemy.Get(); }

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Start() override;
    void levelFailedCallback() override;
    void levelContinueCallback() override;

    float m_LerpRotation = 0.0f; // turn rate toward the target, an interpolation factor per second
    Engine::Ref<CharacterBase> m_Enemy;
    glm::vec3 m_SpawnPosition{0.0f};
    glm::quat m_SpawnRotation{1.0f, 0.0f, 0.0f, 0.0f};
};
LUMO_ENUM_NAMES(CharacterEnemyBase::eEnemyType, Bat, BatShield, Shooting)

} // namespace Lumo::Game::Characters
