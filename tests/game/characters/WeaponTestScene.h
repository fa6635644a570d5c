/*
 * Gives weapon tests a scene where a shot can be followed from the pistol to m_Shots. The
 * constructor registers the component types, writes the bullet template and loads it, and
 * SpawnWeapon hands that template to each pistol it builds. A collector listens to the static
 * ShootListeners and stores the bullets fired. Tweens and listeners are shared between tests, so
 * both are cleared when a scene ends.
 */
#pragma once
// The character scene with weapons: an assets folder holding a bullet template (a kinematic body,
// a trigger sphere, a muzzle flash and an inactive impact effect), tweens stepped by the frame
// loop, and builders for pistols whose protected set-up the test subclasses open up.

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflector.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPhase.h"
#include "game/characters/GameCharacterTypes.h"
#include "game/objects/BulletCharacter.h"
#include "game/objects/GameObjectTypes.h"
#include "game/objects/WeaponAimRay.h"
#include "game/objects/WeaponBase.h"
#include "game/objects/WeaponSkin.h"
#include "tests/engine/assets/AssetFolder.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <fmt/format.h>
#include <string>
#include <vector>

namespace Lumo::Game::Testing
{

// SpawnWeapon sets the muzzle but no grip, so a test about the left hand has to call SetGrip
// itself.
class TestWeaponSkin : public Objects::WeaponSkin
{
public:
    void SetMuzzle(Engine::Transform& i_Muzzle) { m_BulletCreatePosition = &i_Muzzle; }
    void SetGrip(Engine::Transform& i_Grip) { m_LeftHandPosition = &i_Grip; }
};

// Skins are appended, so the one added by SpawnWeapon comes first. SpawnWeapon sets no ragdoll
// body, which is left to the test.
class TestWeapon : public Objects::WeaponBase
{
public:
    void AddSkin(Objects::WeaponSkin& i_Skin) { m_Skins.emplace_back(&i_Skin); }
    void SetAimRay(Objects::WeaponAimRay& i_Ray) { m_WeaponAimRay = &i_Ray; }
    void SetBullet(Engine::TemplateRef<Objects::BulletCharacter> i_Bullet)
    {
        m_TemplatesData.Bullet = i_Bullet;
    }
    void SetBodyRagdoll(Engine::Rigidbody& i_Body) { m_BodyRagdoll = &i_Body; }
};

class WeaponTestScene : public CharacterTestScene
{
protected:
    static constexpr const char* k_BulletPath = "templates/bullets/TestBullet.json";

    WeaponTestScene()
    {
        // Registration comes before the template is loaded, because the template names its
        // components by type.
        Engine::RegisterPhysicsComponents();
        Characters::RegisterGameCharacterTypes();
        Objects::RegisterGameObjectTypes();
        Engine::InstallTweenPhase(m_Engine);
        // The tween manager is global, so tweens left by an earlier test would otherwise be
        // stepped in this scene.
        Engine::Tweens().KillAll();
        // Values such as "#muzzle" refer to the "id" of a node in this same template, so an id and
        // its references must be changed together.
        m_Folder.Write(k_BulletPath, R"({
            "name": "Bullet", "id": "root", "tag": "Bullet",
            "components": [
                {"type": "Rigidbody", "fields": {"IsKinematic": true, "UseGravity": false}},
                {"type": "SphereCollider", "fields": {"Radius": 0.1, "IsTrigger": true}},
                {"type": "BulletCharacter", "fields": {"m_Velocity": 20, "m_Body": "#root",
                    "Muzzle": "#muzzle", "Impact": "#impact", "m_AutoAimData": {"LerpPower": 10}}}
            ],
            "children": [
                {"name": "Muzzle", "id": "muzzle"},
                {"name": "Impact", "id": "impact", "active": false}
            ]})");
        // The load goes through the main database and reads the file just written, so the write
        // has to come first.
        m_BulletTemplate = Engine::TemplateRef<Objects::BulletCharacter>(
            k_BulletPath, Engine::AssetDatabase::Main()->LoadTemplate(k_BulletPath));
    }
    // Runs before the members and the base scene are destroyed, so no tween is left pointing at
    // their objects.
    ~WeaponTestScene() override { Engine::Tweens().KillAll(); }

    // A pistol at the position facing +z, with one skin whose muzzle is half a unit ahead and an
    // aim ray node; every bullet it fires is collected.
    TestWeapon& SpawnWeapon(std::string i_Name, glm::vec3 i_Position, Engine::Transform* i_Parent = nullptr)
    {
        Engine::GameObject& object = Spawn(i_Name, i_Position, i_Parent);
        auto& weapon = object.AddComponent<TestWeapon>();
        Engine::GameObject& skinObject = Spawn("Pistol", i_Position, &object.GetTransform());
        auto& skin = skinObject.AddComponent<TestWeaponSkin>();
        // Child positions are given in world space, not relative to the parent. A weapon at (1, 0,
        // 2) has its muzzle at (1, 0, 2.5).
        Engine::GameObject& muzzle =
            Spawn("Muzzle", i_Position + glm::vec3(0.0f, 0.0f, 0.5f), &skinObject.GetTransform());
        skin.SetMuzzle(muzzle.GetTransform());
        weapon.AddSkin(skin);
        auto& ray = Spawn("AimRay", i_Position, &object.GetTransform()).AddComponent<Objects::WeaponAimRay>();
        weapon.SetAimRay(ray);
        weapon.SetBullet(m_BulletTemplate);
        return weapon;
    }

    Engine::Tests::AssetFolder m_Folder;
    Engine::TemplateRef<Objects::BulletCharacter> m_BulletTemplate;
    std::vector<Engine::Ref<Objects::BulletCharacter>> m_Shots;

private:
    struct ShotCollector
    {
        explicit ShotCollector(std::vector<Engine::Ref<Objects::BulletCharacter>>& io_Shots)
        {
            // The collector's address is the key for removal. A copy would have another address
            // and no registration, hence the deleted copy operations.
            Objects::WeaponBase::ShootListeners.Add(
                this, [&io_Shots](Objects::WeaponBase&, CharacterBase*, Objects::BulletCharacter& i_Bullet)
                { io_Shots.emplace_back(&i_Bullet); });
        }
        ShotCollector(const ShotCollector&) = delete;
        ShotCollector& operator=(const ShotCollector&) = delete;
        ~ShotCollector() { Objects::WeaponBase::ShootListeners.RemoveAll(this); }
    };
    // Declared after m_Shots and so destroyed before it: the listener is gone before the list it
    // writes to.
    ShotCollector m_Collector{m_Shots};
};

} // namespace Lumo::Game::Testing
