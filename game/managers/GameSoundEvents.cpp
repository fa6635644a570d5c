/*
 * Translates gameplay notifications into calls on the sound manager. While the component is
 * enabled its handlers sit in the static listener lists of weapons, characters, targets, panes,
 * cars and the game manager. Each handler looks only at who or what was involved, picks a sound
 * name and passes it to Play(). The sole setting is EnemyShotVolume, and no handler depends on
 * another having run first.
 */
#include "game/managers/GameSoundEvents.h"

#include "engine/assets/Reflector.h"
#include "framework/audio/SoundManager.h"

namespace Lumo::Game::Managers
{

using Characters::CharacterBase;
using eSoundName = OrvaneSDKSlim::SoundManager::eSoundName;

namespace
{

// Looks the sound manager up on every call instead of keeping a pointer, so a sound asked for
// while no manager exists is dropped without an error.
void Play(eSoundName i_Name, float i_Volume = 1.0f)
{
    if (OrvaneSDKSlim::SoundManager* const sound = OrvaneSDKSlim::SoundManager::Instance())
        sound->PlaySound(i_Name, i_Volume);
}

bool IsPlayer(const CharacterBase& i_Character)
{
    return i_Character.TypeCharacter() == Characters::eTypeCharacter::Player;
}

} // namespace

void GameSoundEvents::Reflect(Engine::Reflector& io_Reflector)
{
    Singleton::Reflect(io_Reflector);
    io_Reflector.Field("EnemyShotVolume", EnemyShotVolume);
    // Written as a negated range test so that NaN is refused too: NaN >= 0 is false, which makes
    // the whole condition true. Testing for below 0 or above 1 would let NaN through.
    if (io_Reflector.Writes() && !(EnemyShotVolume >= 0.0f && EnemyShotVolume <= 1.0f))
        io_Reflector.Fail("expected EnemyShotVolume from 0 to 1");
}

void GameSoundEvents::Start()
{
    if (OrvaneSDKSlim::SoundManager* const sound = OrvaneSDKSlim::SoundManager::Instance())
        sound->PlayMusic();
}

void GameSoundEvents::OnEnable()
{
    // These lists are static and outlive the component, so each Add here needs its RemoveAll in
    // OnDisable. A missing one would leave the list calling a dead object, or calling the handler
    // twice after a re-enable.
    Objects::WeaponBase::ShootListeners.Add(this, &GameSoundEvents::onShoot);
    CharacterBase::DamageListeners.Add(this, &GameSoundEvents::onCharacterDamage);
    CharacterBase::DieListeners.Add(this, &GameSoundEvents::onCharacterDie);
    Objects::TargetBase::DieListeners.Add(this, &GameSoundEvents::onTargetDie);
    Objects::WindowsWall::DieListeners.Add(this, &GameSoundEvents::onPaneDie);
    Objects::Car::WheelBrokenListeners.Add(this, &GameSoundEvents::onWheelBroken);
    GameManager::ExtraGameStateChangedListeners.Add(this, &GameSoundEvents::onExtraStateChanged);
}

void GameSoundEvents::OnDisable()
{
    Singleton::OnDisable();
    Objects::WeaponBase::ShootListeners.RemoveAll(this);
    CharacterBase::DamageListeners.RemoveAll(this);
    CharacterBase::DieListeners.RemoveAll(this);
    Objects::TargetBase::DieListeners.RemoveAll(this);
    Objects::WindowsWall::DieListeners.RemoveAll(this);
    Objects::Car::WheelBrokenListeners.RemoveAll(this);
    GameManager::ExtraGameStateChangedListeners.RemoveAll(this);
}

void GameSoundEvents::onShoot(Objects::WeaponBase&, CharacterBase* i_Shooter, Objects::BulletCharacter&)
{
    // A shot without a shooter counts as not the player's: it plays at EnemyShotVolume, 0.55 by
    // default, while the player's own plays at 1.
    Play(eSoundName::Shot, i_Shooter != nullptr && IsPlayer(*i_Shooter) ? 1.0f : EnemyShotVolume);
}

// Stays silent for a hit that leaves the player dead; that sound comes from onCharacterDie.
void GameSoundEvents::onCharacterDamage(const CharacterBase::DamageData&, CharacterBase& i_Victim, int)
{
    // A player's bullet sounds its own hit as it bursts; the player being hurt has a sound of its own.
    if (IsPlayer(i_Victim) && !i_Victim.IsDie())
        Play(eSoundName::PlayerHit);
}

void GameSoundEvents::onCharacterDie(CharacterBase& i_Victim, const CharacterBase::DamageData&)
{
    Play(IsPlayer(i_Victim) ? eSoundName::PlayerDie : eSoundName::EnemyDie);
}

void GameSoundEvents::onTargetDie(Objects::TargetBase& i_Target, const Objects::TargetBase::DamageData&)
{
    // Only barrels explode; every other target type, including one added later, gets TargetBreak.
    Play(i_Target.Type() == Objects::TargetBase::eType::Barrel ? eSoundName::Explosion
                                                               : eSoundName::TargetBreak);
}

void GameSoundEvents::onPaneDie(Objects::WindowsWall&, const Objects::WindowsWall::DamageData&)
{
    Play(eSoundName::Glass);
}

void GameSoundEvents::onWheelBroken(Objects::Car&, Objects::Wheel&)
{
    Play(eSoundName::CarBreak);
}

void GameSoundEvents::onExtraStateChanged(GameManager::eExtraGameState, GameManager::eExtraGameState i_To)
{
    // Only the state being entered matters, and entering any other state plays nothing.
    if (i_To == GameManager::eExtraGameState::Finished)
        Play(eSoundName::LevelWin);
    else if (i_To == GameManager::eExtraGameState::GameOver)
        Play(eSoundName::LevelFail);
}

} // namespace Lumo::Game::Managers
