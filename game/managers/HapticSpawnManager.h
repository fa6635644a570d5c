#pragma once
// Turns combat and slot-machine events into at most one vibration per frame. Handlers of the
// character, target and weapon events (and the slot machine, directly) call Haptic(), which only
// queues: the configured entry of the event replaces the queued one when its priority is strictly
// higher, so the first of equal priorities stays. The queue is played once at the end of the frame
// through the framework's HapticManager, which applies the global switches.

#include "engine/core/Event.h"
#include "framework/audio/HapticTypes.h"
#include "framework/core/Singleton.h"
#include "game/characters/CharacterBase.h"
#include "game/managers/HapticSpawnManagerEvent.h"
#include "game/objects/TargetBase.h"
#include "game/objects/WeaponBase.h"

#include <cstdint>

namespace Lumo::Game::Managers
{

class HapticSpawnManager : public OrvaneSDKSlim::Singleton<HapticSpawnManager>
{
public:
    using eEvent = HapticSpawnEvent;

    // Queues the event's configured pattern for this frame (see above); unconfigured, switched-off
    // or outranked events, and any event while vibration is off in the settings, change nothing.
    void Haptic(eEvent i_Event);

    // The priority of the pattern queued for this frame, -1 when none.
    std::int32_t LastPriority() const { return m_LastPriority; }
    OrvaneSDKSlim::HapticTypes QueuedHapticType() const { return m_HapticType; }

    void Reflect(Engine::Reflector& io_Reflector) { Singleton::Reflect(io_Reflector); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void onCharacterDamage(const Characters::CharacterBase::DamageData& i_Damage,
                           Characters::CharacterBase& i_Victim, int i_Amount);
    void onTargetDie(Objects::TargetBase& i_Target, const Objects::TargetBase::DamageData& i_Damage);
    void onShoot(Objects::WeaponBase& i_Weapon, Characters::CharacterBase* i_Shooter,
                 Objects::BulletCharacter& i_Bullet);

    std::int32_t m_LastPriority = -1;
    OrvaneSDKSlim::HapticTypes m_HapticType = OrvaneSDKSlim::HapticTypes::None;
};

} // namespace Lumo::Game::Managers
