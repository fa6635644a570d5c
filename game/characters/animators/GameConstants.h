#pragma once
// The names the game addresses its animators by. Parameters, layers and animation events are
// always named through these members, never by free strings, so a renamed parameter is one edit
// here and a test checks every member against the animator controllers and their clips.

#include "engine/assets/EnumNames.h"

#include <cstdint>
#include <string_view>

namespace OrvaneSDKSlim
{

class GameConstants
{
public:
    // The player: Run (bool), Finish (trigger), FinishIndex (int), Trick (trigger), TrickIndex
    // (int), IsTrick (bool), AimDir (float), Kick (trigger), KickLeft (bool).
    enum class eAnimatorShooterParameters
    {
        Run = 0,
        Finish = 1,
        FinishIndex = 2,
        Trick = 3,
        TrickIndex = 4,
        IsTrick = 5,
        AimDir = 6,
        Kick = 7,
        KickLeft = 8
    };
    enum class eAnimatorShooterLayers
    {
        BaseLayer = 0,
        HandAttack = 1, // faded in while firing
        KickLeft = 2,
        KickRight = 3
    };
    enum class eAnimatorShooterEvents
    {
        KickCreated = 0
    };
    // What every walking enemy's animator has: Run (bool), RunVelocity (float).
    enum class eAnimatorEnemyParameters
    {
        Run = 0,
        RunVelocity = 1
    };
    // The gun enemy: Run (bool), RunVelocity (float), Aim (bool).
    enum class eAnimatorGunParameters
    {
        Run = 0,
        RunVelocity = 1,
        Aim = 2
    };
    // The axe enemy: Run (bool), RunVelocity (float), AttackIndex (int), Attack (trigger), Shield (bool).
    enum class eAnimatorAxeParameters
    {
        Run = 0,
        RunVelocity = 1,
        AttackIndex = 2,
        Attack = 3,
        Shield = 4
    };
    enum class eAnimatorAxeEvents
    {
        HitCreated = 0
    };
    // The shop's skin previews: Dance (bool), DanceIndex (int).
    enum class eAnimatorPlayerPreviewParametters
    {
        Dance = 0,
        DanceIndex = 1
    };

    // The member's name, which is the string the animator knows it by.
    template <Lumo::Engine::NamedEnum E> static std::string_view Name(const E i_Member)
    {
        const Lumo::Engine::EnumNames::Entry* const entry =
            Lumo::Engine::EnumNamesOf<E>().Find(static_cast<std::int64_t>(i_Member));
        return entry != nullptr ? entry->Name : std::string_view{};
    }
};
LUMO_ENUM_NAMES(GameConstants::eAnimatorShooterParameters, Run, Finish, FinishIndex, Trick, TrickIndex,
                IsTrick, AimDir, Kick, KickLeft)
LUMO_ENUM_NAMES(GameConstants::eAnimatorShooterLayers, BaseLayer, HandAttack, KickLeft, KickRight)
LUMO_ENUM_NAMES(GameConstants::eAnimatorShooterEvents, KickCreated)
LUMO_ENUM_NAMES(GameConstants::eAnimatorEnemyParameters, Run, RunVelocity)
LUMO_ENUM_NAMES(GameConstants::eAnimatorGunParameters, Run, RunVelocity, Aim)
LUMO_ENUM_NAMES(GameConstants::eAnimatorAxeParameters, Run, RunVelocity, AttackIndex, Attack, Shield)
LUMO_ENUM_NAMES(GameConstants::eAnimatorAxeEvents, HitCreated)
LUMO_ENUM_NAMES(GameConstants::eAnimatorPlayerPreviewParametters, Dance, DanceIndex)

} // namespace OrvaneSDKSlim
