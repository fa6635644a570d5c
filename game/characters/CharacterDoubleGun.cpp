/*
 * Fires two pistols from one flag and one countdown. StartFire and StopFire only set the flag,
 * fade the firing pose and raise their events; the shots themselves come from LateUpdate, which
 * updates the aims first so that a volley follows this frame's aim. A skin change parks the
 * pistols on the character, lets the base swap the skin, then hangs the pistols and the aim chains
 * on the new one.
 */
#include "game/characters/CharacterDoubleGun.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Time.h"
#include "game/characters/AimController.h"
#include "game/characters/SkinBase.h"
#include "game/characters/animators/AnimatorWeightSetter.h"
#include "game/characters/animators/GameConstants.h"
#include "game/objects/WeaponBase.h"

namespace Lumo::Game::Characters
{

namespace
{
void AttachTo(Objects::WeaponBase* const i_Weapon, Engine::Transform& io_Node)
{
    // Callers pass the weapon unchecked, so an empty hand ends here.
    if (i_Weapon == nullptr)
        return;
    Engine::Transform& weapon = i_Weapon->GetTransform();
    weapon.SetParent(&io_Node, false);
    // Reset after the parenting, so the pistol sits exactly on the node whatever offset it had
    // before.
    weapon.SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}
} // namespace

void CharacterDoubleGun::Start()
{
    // Covers a skin already present at start; later skins reach the aims through
    // skinUpdatedFinish.
    takeAimBones();
    CharacterBase::Start();
}

void CharacterDoubleGun::takeAimBones()
{
    const SkinBase* const skin = Skin();
    if (skin == nullptr)
        return;
    // The flag is true for the right hand here, the reverse of i_Left in GetTargetPosition.
    if (AimController* const aim = m_AimLeft.Get())
        aim->SetBones(skin->GetAimBones(false));
    if (AimController* const aim = m_AimRight.Get())
        aim->SetBones(skin->GetAimBones(true));
    if (AimController* const aim = m_AimBody.Get())
        aim->SetBones(skin->GetAimBody());
}

void CharacterDoubleGun::StartFire()
{
    // The countdown is left alone, so a quick stop and restart still waits out the rest of the
    // last delay and can't beat the fire rate. It begins at 0 and must fall below 0, so the very
    // first volley comes in the first late step with time passing.
    m_AttackData.IsWork = true;
    setHandAttackWeight(1.0f);
    FireStartListeners(*this);
}

void CharacterDoubleGun::StopFire()
{
    m_AttackData.IsWork = false;
    setHandAttackWeight(0.0f);
    FireStopListeners(*this);
}

void CharacterDoubleGun::setHandAttackWeight(const float i_Weight)
{
    using Layers = OrvaneSDKSlim::GameConstants::eAnimatorShooterLayers;
    if (Animators::AnimatorWeightSetter* const setter = m_AnimatorData.AnimatorWeightSetter.Get())
        setter->SetWeight(static_cast<int>(Layers::HandAttack), i_Weight, k_HandAttackFadeTime);
}

void CharacterDoubleGun::LateUpdate()
{
    for (const Engine::Ref<AimController>& aim : {m_AimBody, m_AimLeft, m_AimRight})
        if (AimController* const controller = aim.Get())
            controller->UpdateAim();
    if (m_AttackData.IsWork)
    {
        // One volley at most per frame, and time beyond the delay is dropped rather than owed.
        m_AttackData.DelayToAttackNow -= Engine::Time::DeltaTime();
        // With 0.05 s left and a frame of 0.12 s the timer reaches -0.07 and fires, then restarts
        // at the full 0.2, not at 0.13.
        if (m_AttackData.IsCanAttack())
        {
            m_AttackData.DelayToAttackNow = DelayToAttack();
            fireVolley();
        }
    }
    // Raised in every late step, firing or not.
    LateFrameCompletedListeners(*this);
}

void CharacterDoubleGun::fireVolley()
{
    int bullets = 0;
    for (const Engine::Ref<Objects::WeaponBase>& weapon : {m_WaponRigth, m_WaponLeft})
        if (Objects::WeaponBase* const gun = weapon.Get())
            bullets += gun->ShootByAim(this, BulletVelocity(), true, true) != nullptr ? 1 : 0;
    // The count is 0 to 2, as a missing pistol or a null result from ShootByAim adds nothing; the
    // event is raised even for 0.
    VolleyListeners.Invoke(*this, bullets);
}

void CharacterDoubleGun::UpdateSkin(const std::string& i_SkinName)
{
    for (const Engine::Ref<Objects::WeaponBase>& weapon : {m_WaponRigth, m_WaponLeft})
        if (Objects::WeaponBase* const gun = weapon.Get())
            gun->GetTransform().SetParent(&GetTransform());
    CharacterBase::UpdateSkin(i_SkinName);
    // At once, so the pistols are in the new hands before the two frames of the rebind pass.
    skinUpdatedFinish();
}

// Runs twice for one skin change, at once from UpdateSkin and again when the base's rebind ends,
// so each step must stand repeating.
void CharacterDoubleGun::skinUpdatedFinish()
{
    CharacterBase::skinUpdatedFinish();
    SkinBase* const skin = Skin();
    // Without a skin the pistols stay where UpdateSkin put them, on the character itself.
    if (skin == nullptr)
        return;
    AttachTo(m_WaponRigth.Get(), skin->PistolRight());
    AttachTo(m_WaponLeft.Get(), skin->PistolLeft());
    takeAimBones();
    if (AimController* const aim = m_AimBody.Get(); aim != nullptr && aim->AimIK() != nullptr)
        aim->AimIK()->SetAimTransform(&skin->Body());
}

// The owner's address is the key for removal, so the same component must be passed to
// RemoveFireListeners. Handlers are copied into the lambdas, and empty ones are not registered.
void CharacterDoubleGun::AddFireListeners(Engine::Component& i_Owner, FireHandlers i_Handlers)
{
    if (i_Handlers.FireStart)
        FireStartListeners.Add(&i_Owner, [call = i_Handlers.FireStart](CharacterDoubleGun&) { call(); });
    if (i_Handlers.FireStop)
        FireStopListeners.Add(&i_Owner, [call = i_Handlers.FireStop](CharacterDoubleGun&) { call(); });
    if (i_Handlers.LateFrameCompleted)
        LateFrameCompletedListeners.Add(&i_Owner, [call = i_Handlers.LateFrameCompleted](CharacterDoubleGun&)
                                        { call(); });
}

void CharacterDoubleGun::RemoveFireListeners(const Engine::Component& i_Owner)
{
    FireStartListeners.RemoveAll(&i_Owner);
    FireStopListeners.RemoveAll(&i_Owner);
    LateFrameCompletedListeners.RemoveAll(&i_Owner);
}

std::optional<UI::AimMarkerSource::AimPoint>
CharacterDoubleGun::GetTargetPosition(const bool i_Left, const bool i_RemoveDirY, const float i_Distance)
{
    const Objects::WeaponBase* const weapon = i_Left ? m_WaponLeft.Get() : m_WaponRigth.Get();
    // An empty result means that the hand holds no weapon.
    if (weapon == nullptr)
        return std::nullopt;
    const Objects::WeaponBase::TargetPoint point = weapon->GetTargetPosition(i_RemoveDirY, i_Distance);
    return AimPoint{point.Position, point.Collider};
}

void CharacterDoubleGun::Reflect(Engine::Reflector& io_Reflector)
{
    CharacterBase::Reflect(io_Reflector);
    io_Reflector.Field("m_WaponRigth", m_WaponRigth);
    io_Reflector.Field("m_WaponLeft", m_WaponLeft);
    io_Reflector.Field("m_AimLeft", m_AimLeft);
    io_Reflector.Field("m_AimRight", m_AimRight);
    io_Reflector.Field("m_AimBody", m_AimBody);
}

} // namespace Lumo::Game::Characters
