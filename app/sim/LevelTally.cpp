/*
 * Listens to the game's events for as long as a tally lives and adds what they announce to the
 * caller's result. That result is held by reference, so it must outlive the tally. The tally's
 * address is the key its listeners are added and removed under. In playLoadedLevel the tally is
 * made after the slot pull and lasts until the wait for flying coins is over, which bounds what is
 * counted.
 */
#include "app/sim/LevelTally.h"

#include "game/characters/CharacterBase.h"
#include "game/managers/CoinManager.h"
#include "game/objects/BulletCharacter.h"
#include "game/objects/Gem.h"
#include "game/objects/TargetBase.h"
#include "game/objects/WeaponBase.h"

namespace Lumo::App::Sim
{

using Game::Characters::CharacterBase;

namespace
{
bool isPlayer(const CharacterBase* const i_Character)
{
    return i_Character != nullptr && i_Character->IsMainPlayer();
}
} // namespace

LevelTally::LevelTally(SimLevelResult& io_Result) : m_Result(io_Result)
{
    Game::Objects::WeaponBase::ShootListeners.Add(
        this, [this](Game::Objects::WeaponBase&, CharacterBase* i_Shooter, Game::Objects::BulletCharacter&)
        { m_Result.Shots += isPlayer(i_Shooter) ? 1 : 0; });
    CharacterBase::DamageListeners.Add(this,
                                       [this](const CharacterBase::DamageData& i_Data, CharacterBase&, int)
                                       { m_Result.Hits += isPlayer(i_Data.Character.Get()) ? 1 : 0; });
    Game::Objects::TargetBase::DamageListeners.Add(
        this,
        [this](Game::Objects::TargetBase&, const Game::Objects::TargetBase::DamageData& i_Data, int)
        {
            // The shooter is found only through the bullet; damage without one, or from another
            // kind of object, adds nothing.
            const auto* const bullet =
                dynamic_cast<const Game::Objects::BulletCharacter*>(i_Data.Bullet.Get());
            m_Result.Hits += bullet != nullptr && isPlayer(bullet->CharacterKiller()) ? 1 : 0;
        });
    CharacterBase::DieListeners.Add(this,
                                    [this](CharacterBase& i_Victim, const CharacterBase::DamageData& i_Data)
                                    {
                                        // Tested first, so the player's death counts as a death
                                        // whoever caused it, and not as a kill.
                                        if (i_Victim.IsMainPlayer())
                                            ++m_Result.Deaths;
                                        else if (isPlayer(i_Data.Character.Get()))
                                            ++m_Result.Kills;
                                    });
    // A coin box pays through gems too, so every coin of the level passes here.
    Game::Objects::Gem::PickupListeners.Add(this, [this](const Game::Objects::Gem& i_Gem)
                                            { m_Result.Coins += i_Gem.Count(); });
    // Only gains count: changes of +5, -20 and +3 add 8, so spending does not lower the sum.
    Game::Managers::CoinManager::CoinPickUpListeners.Add(
        this, [this](std::int32_t, std::int32_t i_CoinAdd)
        { m_Result.CoinsCredited += i_CoinAdd > 0 ? i_CoinAdd : 0; });
}

// The listener lists are static and outlast the tally. A listener left behind would write through
// a dead `this`, so each Add in the constructor needs its RemoveAll here.
LevelTally::~LevelTally()
{
    Game::Objects::WeaponBase::ShootListeners.RemoveAll(this);
    CharacterBase::DamageListeners.RemoveAll(this);
    Game::Objects::TargetBase::DamageListeners.RemoveAll(this);
    CharacterBase::DieListeners.RemoveAll(this);
    Game::Objects::Gem::PickupListeners.RemoveAll(this);
    Game::Managers::CoinManager::CoinPickUpListeners.RemoveAll(this);
}

} // namespace Lumo::App::Sim
