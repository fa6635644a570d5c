/*
 * Lets the frame's events compete for a single vibration slot. The slot is the pair m_LastPriority
 * and m_HapticType: subscribed handlers and outside callers fill it through Haptic(), and
 * LateUpdate plays and empties it. A priority of -1 marks it empty, so a table entry needs a
 * priority of 0 or more to get in.
 */
#include "game/managers/HapticSpawnManager.h"

#include "framework/audio/HapticManager.h"
#include "game/data/GameConfig.h"

#include <algorithm>

namespace Lumo::Game::Managers
{

using Characters::CharacterBase;
using eTypeCharacter = Characters::eTypeCharacter;

// With priorities 2, 2 and 5 arriving in one frame, the first beats -1 and is stored, the second
// fails 2 <= 2, and the third replaces it. Only the first table entry for an event is looked at.
void HapticSpawnManager::Haptic(eEvent i_Event)
{
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    if (config == nullptr)
        return;
    const std::vector<Data::HapticData>& table = config->SettingsData.Haptic.m_HapticDatas;
    const auto found =
        std::find_if(table.begin(), table.end(),
                     [i_Event](const Data::HapticData& i_Data) { return i_Data.Event == i_Event; });
    // The end() test has to come first, because the tests after it dereference found.
    if (found == table.end() || !found->IsWork || found->Priority <= m_LastPriority ||
        !Data::HapticSpawnData::IsWork())
        return;
    m_LastPriority = found->Priority;
    m_HapticType = found->HapticType;
}

void HapticSpawnManager::OnEnable()
{
    CharacterBase::DamageListeners.Add(this, &HapticSpawnManager::onCharacterDamage);
    Objects::TargetBase::DieListeners.Add(this, &HapticSpawnManager::onTargetDie);
    Objects::WeaponBase::ShootListeners.Add(this, &HapticSpawnManager::onShoot);
}

void HapticSpawnManager::OnDisable()
{
    Singleton::OnDisable();
    CharacterBase::DamageListeners.RemoveAll(this);
    Objects::TargetBase::DieListeners.RemoveAll(this);
    Objects::WeaponBase::ShootListeners.RemoveAll(this);
}

void HapticSpawnManager::LateUpdate()
{
    if (m_LastPriority < 0)
        return;
    // Without this reset a strong event would block weaker ones in all later frames. m_HapticType
    // keeps its old value, which means nothing while the priority is -1.
    m_LastPriority = -1;
    OrvaneSDKSlim::HapticManager::Haptic(m_HapticType, false, true);
}

void HapticSpawnManager::onCharacterDamage(const CharacterBase::DamageData& i_Damage, CharacterBase& i_Victim,
                                           int)
{
    if (i_Victim.TypeCharacter() == eTypeCharacter::Player)
    {
        // A deadly hit queues both events, and their configured priorities decide which one is
        // felt.
        Haptic(eEvent::PlayerGetHit);
        if (i_Victim.IsDie())
            Haptic(eEvent::PlayerDie);
        return;
    }
    // Damage with no attacker, or from anyone but the player, ends here without a vibration.
    const CharacterBase* const attacker = i_Damage.Character.Get();
    if (attacker == nullptr || attacker->TypeCharacter() != eTypeCharacter::Player)
        return;
    Haptic(eEvent::EnemyGetHit);
    if (i_Victim.IsDie())
        Haptic(eEvent::EnemyDie);
}

void HapticSpawnManager::onTargetDie(Objects::TargetBase& i_Target, const Objects::TargetBase::DamageData&)
{
    switch (i_Target.Type())
    {
    case Objects::TargetBase::eType::Barrel:
        Haptic(eEvent::BarrelExplosion);
        break;
    case Objects::TargetBase::eType::Tutorial:
        Haptic(eEvent::TutorialTargetDie);
        break;
    }
}

void HapticSpawnManager::onShoot(Objects::WeaponBase&, CharacterBase* i_Shooter, Objects::BulletCharacter&)
{
    if (i_Shooter != nullptr && i_Shooter->TypeCharacter() == eTypeCharacter::Player)
        Haptic(eEvent::PlayerShoot);
}

} // namespace Lumo::Game::Managers
