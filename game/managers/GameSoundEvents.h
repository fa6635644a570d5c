#pragma once
// Gives the game's events their sounds: shots, characters hurt and killed, barrels and tutorial
// targets breaking, panes shattering, car wheels knocked off, the level won or lost, and the music
// from the start. Placed once in the main scene next to the sound manager; it only listens, and
// plays through SoundManager. Bullets, gems, collectables landing, buttons and the slot machine
// play their own sounds where they happen.

#include "framework/core/GameState.h"
#include "framework/core/Singleton.h"
#include "game/characters/CharacterBase.h"
#include "game/managers/GameManager.h"
#include "game/objects/Car.h"
#include "game/objects/TargetBase.h"
#include "game/objects/WeaponBase.h"
#include "game/objects/WindowsWall.h"

namespace Lumo::Game::Managers
{

class GameSoundEvents : public OrvaneSDKSlim::Singleton<GameSoundEvents>
{
public:
    float EnemyShotVolume = 0.55f; // an enemy's shot against the player's own at 1

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void onShoot(Objects::WeaponBase& i_Weapon, Characters::CharacterBase* i_Shooter,
                 Objects::BulletCharacter& i_Bullet);
    void onCharacterDamage(const Characters::CharacterBase::DamageData& i_Damage,
                           Characters::CharacterBase& i_Victim, int i_Amount);
    void onCharacterDie(Characters::CharacterBase& i_Victim,
                        const Characters::CharacterBase::DamageData& i_Damage);
    void onTargetDie(Objects::TargetBase& i_Target, const Objects::TargetBase::DamageData& i_Damage);
    void onPaneDie(Objects::WindowsWall& i_Pane, const Objects::WindowsWall::DamageData& i_Damage);
    void onWheelBroken(Objects::Car& i_Car, Objects::Wheel& i_Wheel);
    void onExtraStateChanged(GameManager::eExtraGameState i_From, GameManager::eExtraGameState i_To);
};

} // namespace Lumo::Game::Managers
