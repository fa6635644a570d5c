#pragma once
// The base of the enemies. An enemy waits on its spot until an activation volume wakes it with
// the character to attack; a failed level makes it forget its target and a continue puts it back
// on the spot it started from, so the re-spawned player finds it waiting again. A dying enemy may
// burst into severed pieces instead of falling whole. The enemy's kind picks its colour.

#include "engine/assets/EnumNames.h"
#include "game/characters/CharacterBase.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Lumo::Game::Characters
{

class CharacterEnemyBase : public CharacterBase
{
public:
    using eEnemyType = Characters::eEnemyType;

    eTypeCharacter TypeCharacter() const override { return eTypeCharacter::Enemy; }
    virtual eEnemyType EnemyType() const { return eEnemyType::Bat; }
    // Wakes the enemy against the character (without one, against the main player in the scene);
    // a waiting enemy then starts its approach.
    virtual void ActivateAI(CharacterBase* i_Character);

    // Where an enemy stands in its approach: waiting for its volume, standing, closing in, attacking.
    enum class eState
    {
        WaitAI = 0,
        Idle = 1,
        Run = 2,
        Attack = 3
    };

    // The speeds that map to the animator's walk-to-run blend 0..1.
    struct RunAnimationData
    {
        float m_WalkVelocity = 1.5f;
        float m_RunVelocity = 4.0f;

        // The blend for a speed.
        float Blend(float i_Velocity) const;

        void Reflect(Engine::Reflector& io_Reflector);
    };

    eState State() const { return m_State; }
    // The character it attacks; null while it waits.
    CharacterBase* Enemy() const { return m_Enemy.Get(); }
    // Paints the skin in the configured colour of the enemy's kind.
    void UpdateColor();

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Start() override;
    void skinUpdatedFinish() override;
    // Turns toward the target's flat direction by m_LerpRotation times the frame time.
    void turnToTarget();
    // Moves toward the point by at most the distance, never past it.
    void moveTowards(glm::vec3 i_Point, float i_Distance);
    // Squared distance to the target; only meaningful with a target.
    float distanceToTargetSqr() const;
    // A skin may burst into pieces first: by chance, or always after a barrel blast when so set.
    void killed(glm::vec3 i_HitPosition, glm::vec3 i_Direction, const DamageData& i_DamagerData) override;
    // Both go back to waiting for the activation volume.
    void levelFailedCallback() override;
    void levelContinueCallback() override;

    // The approach of an enemy that walks: woken, it starts to run (or attacks at once when near
    // enough); it stands when it has done or lost its target. The plain enemy has no approach.
    virtual void startRun() {}
    // Stands: the idle state with the run animation off.
    virtual void goIdle();
    // The run state, with the animator's run on and its walk-to-run blend set for the speed.
    void beginRunning();

    float m_LerpRotation = 0.0f; // turn rate toward the target, an interpolation factor per second
    Engine::Ref<CharacterBase> m_Enemy;
    glm::vec3 m_SpawnPosition{0.0f};
    glm::quat m_SpawnRotation{1.0f, 0.0f, 0.0f, 0.0f};
    RunAnimationData m_RunAnimationData;
    eState m_State = eState::WaitAI;

private:
    // Back to waiting for the activation volume, from any state but waiting.
    void resetToWait();
};

} // namespace Lumo::Game::Characters
