/*
 * Shows and hides a two-point line in response to the character's events. fireStart starts a
 * delayed routine that switches m_Root on, lateFrameCompleted moves the line while m_Root is on,
 * and fireStop cancels the routine and switches m_Root off. The visible state is kept in that
 * object's own active flag, so there is no second flag to hold in step.
 */
#include "game/objects/AimLaser.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/render/effects/LineRenderer.h"
#include "game/characters/CharacterDoubleGun.h"
#include "game/data/GameConfig.h"
#include "game/objects/WeaponBase.h"

#include <array>

namespace Lumo::Game::Objects
{

namespace
{
// The record's default without a loaded configuration.
bool ShowLaserAim()
{
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    return config != nullptr ? config->CharactersData.CharacterPlayer.ShowLaserAim
                             : Data::CharacterPlayerData{}.ShowLaserAim;
}
} // namespace

bool AimLaser::IsShown() const
{
    const Engine::GameObject* const root = m_Root.Get();
    return root != nullptr && root->ActiveSelf();
}

void AimLaser::OnEnable()
{
    // m_Root may have been saved switched on, so it is hidden before firing can start.
    setShown(false);
    m_Source = m_Character;
    if (Characters::CharacterDoubleGun* const character = m_Source.Get())
    {
        character->FireStartListeners.Add(this, &AimLaser::fireStart);
        character->FireStopListeners.Add(this, &AimLaser::fireStop);
        character->LateFrameCompletedListeners.Add(this, &AimLaser::lateFrameCompleted);
    }
}

void AimLaser::OnDisable()
{
    if (Characters::CharacterDoubleGun* const character = m_Source.Get())
    {
        character->FireStartListeners.Remove(this, &AimLaser::fireStart);
        character->FireStopListeners.Remove(this, &AimLaser::fireStop);
        character->LateFrameCompletedListeners.Remove(this, &AimLaser::lateFrameCompleted);
    }
    m_Source.Reset();
}

void AimLaser::fireStart(Characters::CharacterDoubleGun&)
{
    // Read at every start of fire, so a changed setting takes effect with the next burst.
    if (!ShowLaserAim())
        return;
    // A second start within the delay restarts the wait and does not leave two routines running.
    StopRoutine(m_ShowRoutine);
    m_ShowRoutine = StartRoutine(showAfterDelay());
}

void AimLaser::fireStop(Characters::CharacterDoubleGun&)
{
    // Without this, fire that lasts 0.05 seconds under a delay of 0.1 would still bring up the
    // laser after it had stopped.
    StopRoutine(m_ShowRoutine);
    setShown(false);
}

void AimLaser::lateFrameCompleted(Characters::CharacterDoubleGun&)
{
    if (IsShown())
        updateLine();
}

Engine::Routine AimLaser::showAfterDelay()
{
    if (m_DelayToShowLaser > 0.0f)
        co_await Engine::WaitForSeconds(m_DelayToShowLaser);
    setShown(true);
    // Places the line at once; otherwise it could show its earlier points until the next late
    // step.
    updateLine();
}

void AimLaser::setShown(const bool i_Shown)
{
    if (Engine::GameObject* const root = m_Root.Get())
        root->SetActive(i_Shown);
}

void AimLaser::updateLine()
{
    Engine::LineRenderer* const line = m_LineRenderer.Get();
    const WeaponBase* const weapon = m_Weapon.Get();
    if (line == nullptr || weapon == nullptr)
        return;
    const std::array<glm::vec3, 2> points{weapon->BulletCreatePosition(),
                                          weapon->GetTargetPosition(true, k_Distance).Position};
    line->SetPositions(points);
}

void AimLaser::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Character", m_Character);
    io_Reflector.Field("m_Weapon", m_Weapon);
    io_Reflector.Field("m_LineRenderer", m_LineRenderer);
    io_Reflector.Field("m_Root", m_Root);
    io_Reflector.Field("m_DelayToShowLaser", m_DelayToShowLaser);
}

} // namespace Lumo::Game::Objects
