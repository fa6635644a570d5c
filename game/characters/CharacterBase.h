#pragma once
// The base of the player character and of every enemy: an integer health that hits take away, a
// single death (ragdoll, death effect, the character's object switched off), the swappable skin,
// and the hooks into the level events of the game manager. Every hit and every death is announced
// on the static events below; that is how the game manager decides a level, how the run moves
// on and how haptics react, so a dead character raises nothing more.

#include "engine/assets/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/characters/CharacterKinds.h"
#include "game/objects/ExplosionData.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Lumo::Engine
{
class Animator;
class GameObject;
class Reflector;
class Transform;
} // namespace Lumo::Engine

namespace Lumo::Game::Objects
{
class TargetBase;
}

namespace Lumo::Game::Animators
{
class AnimatorIK;
class AnimatorWeightSetter;
} // namespace Lumo::Game::Animators

namespace Lumo::Game::Characters
{

class SkinBase;

class CharacterBase : public Engine::Component
{
public:
    using eTypeCharacter = Characters::eTypeCharacter;
    using eTypeWarrior = Characters::eTypeWarrior;

    // One hit, made by whoever deals it and handed by reference to the victim and every listener.
    struct DamageData
    {
        Engine::Ref<CharacterBase> Character; // the shooter, axe wielder or kicker; empty for a blast
        bool IsHeadshot = false;
        // The push for the victim's ragdoll; empty means the configured death explosion.
        std::optional<Objects::ExplosionData> ExplosionData;
        Engine::Ref<Objects::TargetBase> Barrel; // the barrel whose blast dealt the damage

        DamageData() = default;
        explicit DamageData(CharacterBase& i_Character);
        explicit DamageData(Objects::TargetBase& i_Barrel);
    };

    struct HealthData
    {
        std::int32_t Health = 1;
        std::int32_t StartHealth = 0;

        void Reflect(Engine::Reflector& io_Reflector);
    };

    struct AnimatorData
    {
        Engine::Ref<Engine::Animator> Animator;
        Engine::Ref<Animators::AnimatorWeightSetter> AnimatorWeightSetter;
        Engine::Ref<Animators::AnimatorIK> AnimatorIK;

        void Reflect(Engine::Reflector& io_Reflector);
    };

    using DamageListener = Engine::Event<const DamageData&, CharacterBase&, int>::Handler;
    using DieListener = Engine::Event<CharacterBase&, const DamageData&>::Handler;
    using HealthUpdatedListener = Engine::Event<CharacterBase&, int, float>::Handler;

    // (damage record, victim, damage): a living character lost health.
    static inline Engine::Event<const DamageData&, CharacterBase&, int> DamageListeners;
    // (victim, damage record): a character died; it is still active and already reports IsDie.
    static inline Engine::Event<CharacterBase&, const DamageData&> DieListeners;
    // (character, health, progress): the health value was assigned.
    static inline Engine::Event<CharacterBase&, int, float> HealthUpdatedListeners;

    bool IsDie() const { return Health() <= 0; }
    int Health() const { return m_HealthData.Health; }
    void SetHealth(int i_Health);
    int StartHealth() const { return m_HealthData.StartHealth; }
    // Sets the start health and the health together.
    void SetStartHealth(int i_StartHealth);
    // Health over start health, clamped to 0..1 (1 while alive, 0 when dead, without a start health).
    float HealthProgress() const;
    SkinBase* Skin() const;
    Engine::Animator* m_Animator() const;

    virtual eTypeCharacter TypeCharacter() const { return eTypeCharacter::Enemy; }
    virtual eTypeWarrior TypeWarrior() const { return eTypeWarrior::Shooter; }
    // Run speed in units per second.
    virtual float Velocity() const { return 3.0f; }
    virtual float VelocityKof() const { return 1.0f; }
    virtual bool IsMainPlayer() const { return false; }
    virtual bool IsCanGetHit() const { return true; }

    // Called by bullets, axe hits, the kick and barrel blasts. Ignored once the character is dead.
    virtual void Damage(glm::vec3 i_HitPosition, glm::vec3 i_Direction, const DamageData& i_DamagerData,
                        int i_Damage);
    // Named events of the character's animation clips.
    virtual void AnimationEvent(std::string_view i_NameEvent);
    // Replaces the skin by a copy of the catalogue's template for the name; skinUpdatedFinish runs
    // two frames later, once the animator has been bound to the new skeleton.
    virtual void UpdateSkin(const std::string& i_SkinName);

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Start() override;
    void OnDestroy() override {}
    void OnEnable() override;
    void OnDisable() override;
    void Update() override {}
    void LateUpdate() override {}

    // The death itself, run once by Damage; overrides add their part and call the base last.
    virtual void killed(glm::vec3 i_HitPosition, glm::vec3 i_Direction, const DamageData& i_DamagerData);
    // The new skin is bound: subclasses attach their weapons and aim bones to it here.
    virtual void skinUpdatedFinish() {}
    virtual void levelStartedCallback() {}
    virtual void levelCompletedCallback() {}
    virtual void levelFailedCallback() {}
    virtual void levelContinueCallback() {}

    Engine::Ref<Engine::Transform> m_SkinParent;
    Engine::Ref<SkinBase> m_Skin;
    AnimatorData m_AnimatorData;
    Engine::Ref<Engine::GameObject> m_DieParticle; // inactive until the character dies
    HealthData m_HealthData;

private:
    // Waits a frame, binds the animator to the current skin, waits another, then finishes.
    Engine::Routine skinUpdateRoutine();
    void subscribeLevelEvents();
    void unsubscribeLevelEvents();

    // The animator the clip events were subscribed on (the field may change while enabled).
    Engine::Ref<Engine::Animator> m_AnimationEventSource;
};

} // namespace Lumo::Game::Characters
