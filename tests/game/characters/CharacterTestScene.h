/*
 * Builds scene objects in one call and records what happens to them, so that a test can set up a
 * hit, step time and compare plain values. The character, target and bullet builders all start
 * from Spawn, and Frames then moves the engine on in equal steps. Damage, AI activation and target
 * deaths are noted by the subclasses and still reach the base class. The fixture owns an
 * EventRecorder, so static events are collected from before the first test object is spawned.
 */
#pragma once
// A small game scene for the character and level-object tests: an engine with its physics world,
// one-line builders for characters, targets and bullets whose protected set-up the test subclasses
// open up, and a recorder of the static hit and death events.

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/CharacterEnemyBase.h"
#include "game/characters/Ragdoll.h"
#include "game/characters/SkinBase.h"
#include "game/characters/eTags.h"
#include "game/managers/LevelSpawner.h"
#include "game/objects/Bullet.h"
#include "game/objects/TargetBase.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace Lumo::Game::Testing
{

using Characters::CharacterBase;
using Objects::TargetBase;

// Level callbacks, animation events and the skin finish are only noted here and do not reach
// CharacterBase, so a test sees that they were called, not what the base would do. Damage is
// different: it is noted and then runs the base.
class TestCharacter : public CharacterBase
{
public:
    // Read on each TypeCharacter call, so a test may change the role after the character has been
    // spawned.
    eTypeCharacter Type = eTypeCharacter::Enemy;
    bool MainPlayer = false;
    int SkinUpdatedFinishes = 0;
    std::vector<std::string> Calls; // level callbacks and animation events, in order
    glm::vec3 LastHitPosition{0.0f};
    glm::vec3 LastHitDirection{0.0f};

    eTypeCharacter TypeCharacter() const override { return Type; }
    bool IsMainPlayer() const override { return MainPlayer; }
    void AnimationEvent(std::string_view i_NameEvent) override { Calls.push_back(std::string(i_NameEvent)); }
    void Damage(glm::vec3 i_HitPosition, glm::vec3 i_Direction, const DamageData& i_DamagerData,
                int i_Damage) override
    {
        LastHitPosition = i_HitPosition;
        LastHitDirection = i_Direction;
        CharacterBase::Damage(i_HitPosition, i_Direction, i_DamagerData, i_Damage);
    }

    // Health and start health are set separately, so a character can begin wounded, for example
    // with 1 of 4.
    void SetHealthData(int i_Health, int i_StartHealth)
    {
        m_HealthData.Health = i_Health;
        m_HealthData.StartHealth = i_StartHealth;
    }
    void SetDieParticle(Engine::GameObject& i_Particle) { m_DieParticle = &i_Particle; }
    void SetSkin(Characters::SkinBase& i_Skin) { m_Skin = &i_Skin; }
    void SetAnimator(Engine::Animator& i_Animator) { m_AnimatorData.Animator = &i_Animator; }
    void SetSkinParent(Engine::Transform& i_Parent) { m_SkinParent = &i_Parent; }

protected:
    void skinUpdatedFinish() override { ++SkinUpdatedFinishes; }
    void levelStartedCallback() override { Calls.push_back("started"); }
    void levelCompletedCallback() override { Calls.push_back("completed"); }
    void levelFailedCallback() override { Calls.push_back("failed"); }
    void levelContinueCallback() override { Calls.push_back("continue"); }
};

class TestSkin : public Characters::SkinBase
{
public:
    void SetRagdoll(Characters::Ragdoll& i_Ragdoll) { m_Ragdoll = &i_Ragdoll; }
    void SetHeadShotLine(Engine::Transform& i_Marker) { m_HeadShotPositionMin = &i_Marker; }
};

class TestEnemy : public Characters::CharacterEnemyBase
{
public:
    std::vector<CharacterBase*> Activations;

    void SetSkin(Characters::SkinBase& i_Skin) { m_Skin = &i_Skin; }

    // The base runs first, then the argument is noted as it was passed: a null argument appears as
    // a null entry, and repeated activations appear once per call.
    void ActivateAI(CharacterBase* i_Character) override
    {
        CharacterEnemyBase::ActivateAI(i_Character);
        Activations.push_back(i_Character);
    }
};

class TestTarget : public TargetBase
{
public:
    std::vector<glm::vec3> DeathCentres;

    void SetUp(int i_Health, bool i_IsNeedToKill = false)
    {
        m_Health = i_Health;
        m_IsNeedToKill = i_IsNeedToKill;
    }
    void SetMainCollider(Engine::Collider& i_Collider) { m_MainCollider = &i_Collider; }
    RagdollData& Ragdoll() { return m_RagdollData; }
    // The trigger contact, as the physics world would report it.
    void Touch(Engine::Collider& i_Other) { OnTriggerEnter(i_Other); }

    // Public here, and it notes the explosion centre before the base handles the death, so the
    // size of DeathCentres counts the calls, repeated ones included.
    void setDie(const DamageData& i_DamageData, glm::vec3 i_ExplosionPosition) override
    {
        DeathCentres.push_back(i_ExplosionPosition);
        TargetBase::setDie(i_DamageData, i_ExplosionPosition);
    }
};

class TestBullet : public Objects::Bullet
{
public:
    void SetUp(int i_Damage, float i_Velocity, CharacterBase::eTypeCharacter i_Shooter,
               Engine::Rigidbody* i_Body)
    {
        m_Damage = i_Damage;
        m_Velocity = i_Velocity;
        m_CharacterType = i_Shooter;
        m_Body = i_Body;
    }
    void SetImpact(Engine::GameObject& i_Impact) { Impact = &i_Impact; }
    void SetCanShootToGround(bool i_Can) { m_IsCanShootToGround = i_Can; }
    void SetAutoDestroy(bool i_AutoDestroy) { m_AutoDestroy = i_AutoDestroy; }
    // Calls the trigger handler directly, so a contact can be tested without stepping the physics
    // world.
    void Touch(Engine::Collider& i_Other) { OnTriggerEnter(i_Other); }
};

// Every raise of the static events of characters and targets, as readable lines, in order.
class EventRecorder
{
public:
    // Each listener is registered under this as its key and also captures this, so the recorder
    // must stay at one address until its destructor removes them. The lists are static and outlive
    // a test: a listener left behind would write into a destroyed recorder during the next one.
    EventRecorder()
    {
        CharacterBase::HealthUpdatedListeners.Add(
            this,
            [this](CharacterBase& i_Character, int i_Health, float i_Progress) {
                // Progress is written with two decimals: a character named Hero with health 1 and
                // progress 0.5 gives "health Hero 1 0.50".
                Lines.push_back(fmt::format("health {} {} {:.2f}", Name(i_Character), i_Health, i_Progress));
            });
        CharacterBase::DamageListeners.Add(
            this,
            [this](const CharacterBase::DamageData& i_Data, CharacterBase& i_Victim, int i_Damage)
            {
                Lines.push_back(fmt::format("damage {} {}", Name(i_Victim), i_Damage));
                LastDamage = i_Data;
            });
        CharacterBase::DieListeners.Add(
            this,
            [this](CharacterBase& i_Victim, const CharacterBase::DamageData& i_Data)
            {
                // The active flag is read while the event is being raised, so the line shows
                // whether the victim was still active at that moment, not later.
                Lines.push_back(
                    fmt::format("die {} active={}", Name(i_Victim), i_Victim.GetGameObject().ActiveSelf()));
                LastDamage = i_Data;
            });
        TargetBase::DamageListeners.Add(
            this,
            [this](TargetBase& i_Target, const TargetBase::DamageData& i_Data, int i_Damage)
            {
                // Damage data may carry no bullet, so the pointer is tested before the name is
                // read, and the line then says "none".
                Lines.push_back(fmt::format("target damage {} {} bullet={}", Name(i_Target), i_Damage,
                                            i_Data.Bullet ? i_Data.Bullet->GetGameObject().Name() : "none"));
            });
        TargetBase::DieListeners.Add(this,
                                     [this](TargetBase& i_Target, const TargetBase::DamageData&)
                                     {
                                         Lines.push_back(fmt::format("target die {} active={}",
                                                                     Name(i_Target),
                                                                     i_Target.GetGameObject().ActiveSelf()));
                                     });
    }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;
    ~EventRecorder()
    {
        CharacterBase::HealthUpdatedListeners.RemoveAll(this);
        CharacterBase::DamageListeners.RemoveAll(this);
        CharacterBase::DieListeners.RemoveAll(this);
        TargetBase::DamageListeners.RemoveAll(this);
        TargetBase::DieListeners.RemoveAll(this);
    }

    std::vector<std::string> Lines;
    // Holds the data of the latest damage or death of a character; target events leave it alone.
    CharacterBase::DamageData LastDamage;

private:
    static const std::string& Name(const Engine::Component& i_Component)
    {
        return i_Component.GetGameObject().Name();
    }
};

// The scene carries a level spawner, whose node is the level root that loose pieces move under.
class CharacterTestScene : public ::testing::Test
{
protected:
    // Seconds per step, so 50 frames make one second.
    static constexpr float k_Frame = 0.02f;

    // The position is set after parenting and is a world position: a child at (3, 1, 0) under a
    // parent at (3, 0, 0) ends up one unit above it.
    Engine::GameObject& Spawn(std::string i_Name, glm::vec3 i_Position = glm::vec3(0.0f),
                              Engine::Transform* i_Parent = nullptr)
    {
        Engine::GameObject& object = m_Scene.CreateGameObject(std::move(i_Name), i_Parent);
        object.GetTransform().SetPosition(i_Position);
        return object;
    }

    // TestCharacter itself gets current and start health through SetHealthData; every other type,
    // a subclass of it included, must offer an accessible SetStartHealth. The branch is chosen at
    // compile time, so neither kind needs the other's setter.
    template <typename T = TestCharacter>
    T& SpawnCharacter(std::string i_Name, glm::vec3 i_Position = glm::vec3(0.0f), int i_Health = 1)
    {
        Engine::GameObject& object = Spawn(std::move(i_Name), i_Position);
        T& character = object.AddComponent<T>();
        if constexpr (std::is_same_v<T, TestCharacter>)
            character.SetHealthData(i_Health, i_Health);
        else
            character.SetStartHealth(i_Health);
        return character;
    }

    // A body that the physics world moves with the object and a solid capsule-sized box, both on
    // an object tagged Character: what a character's trigger contacts see.
    template <typename T> void GiveCharacterBody(T& io_Character)
    {
        Engine::GameObject& object = io_Character.GetGameObject();
        object.SetTag(std::string(TagName(eTags::Character)));
        object.template AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
        object.template AddComponent<Engine::BoxCollider>().SetSize({0.6f, 1.8f, 0.6f});
    }

    // A flying bullet tagged Bullet: kinematic body, small trigger sphere, facing i_Direction.
    TestBullet& SpawnBullet(std::string i_Name, glm::vec3 i_Position, glm::vec3 i_Direction, int i_Damage,
                            float i_Velocity,
                            CharacterBase::eTypeCharacter i_Shooter = CharacterBase::eTypeCharacter::Player)
    {
        Engine::GameObject& object = Spawn(std::move(i_Name), i_Position);
        object.SetTag(std::string(TagName(eTags::Bullet)));
        // LookAt takes a point, not a direction, so the direction is added to the position; its
        // length does not matter, but it must not be zero.
        object.GetTransform().LookAt(i_Position + i_Direction);
        auto& body = object.AddComponent<Engine::Rigidbody>();
        body.SetIsKinematic(true);
        auto& sphere = object.AddComponent<Engine::SphereCollider>();
        sphere.SetRadius(k_BulletRadius);
        sphere.SetIsTrigger(true);
        auto& bullet = object.AddComponent<TestBullet>();
        bullet.SetUp(i_Damage, i_Velocity, i_Shooter, &body);
        return bullet;
    }

    // A target with a trigger box of the given size.
    TestTarget& SpawnTarget(std::string i_Name, glm::vec3 i_Position, int i_Health,
                            glm::vec3 i_Size = glm::vec3(1.0f))
    {
        Engine::GameObject& object = Spawn(std::move(i_Name), i_Position);
        object.SetTag(std::string(TagName(eTags::Target)));
        auto& box = object.AddComponent<Engine::BoxCollider>();
        box.SetSize(i_Size);
        box.SetIsTrigger(true);
        auto& target = object.AddComponent<TestTarget>();
        // Leaves the need-to-kill flag false, and no main collider is set; a test that depends on
        // either calls SetUp again or SetMainCollider.
        target.SetUp(i_Health);
        return target;
    }

    // A loose piece: a kinematic body with a small box, as pieces wait before they are released.
    Engine::Rigidbody& SpawnPiece(std::string i_Name, glm::vec3 i_Position, Engine::Transform* i_Parent)
    {
        Engine::GameObject& object = Spawn(std::move(i_Name), i_Position, i_Parent);
        auto& body = object.AddComponent<Engine::Rigidbody>();
        body.SetIsKinematic(true);
        object.AddComponent<Engine::BoxCollider>().SetSize(glm::vec3(0.2f));
        return body;
    }

    void Frames(int i_Count) { m_Engine.RunFrames(i_Count, k_Frame); }

    static constexpr float k_BulletRadius = 0.1f;

    // Members are built from top to bottom: the world and the scene reference need the engine, and
    // the level needs the scene. They are destroyed in reverse, so the recorder drops its
    // listeners while the engine still exists. Derived fixtures can spawn objects in their own
    // member initialisers, because all of this is ready by then.
    Engine::Engine m_Engine;
    Engine::PhysicsWorld m_World{m_Engine};
    Engine::Scene& m_Scene = m_Engine.GetScene();
    Managers::LevelSpawner& m_Level =
        m_Scene.CreateGameObject("Level").AddComponent<Managers::LevelSpawner>();
    EventRecorder m_Events;

    static bool IsInLevel(const Engine::GameObject& i_Object)
    {
        // Without a level root the answer is false, and the root is not dereferenced.
        return Managers::LevelSpawner::Root() != nullptr &&
               i_Object.GetTransform().IsChildOf(*Managers::LevelSpawner::Root());
    }
};

} // namespace Lumo::Game::Testing
