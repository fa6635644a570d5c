#pragma once
// The player's kick: the volume in front of the player that tracks nearby enemies, whether a kick
// is under way and whom it is aimed at. The kick lands on the animation event of the kick clips,
// at whatever distance the target is then; a kick without a living target only clears itself.

#include "engine/core/Ref.h"

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Objects
{
class PlayerKickTrigger;
}

namespace Lumo::Game::Characters
{

class CharacterBase;

struct KickData
{
    static constexpr int k_Damage = 10; // enough to get through the axe enemy's shield

    Engine::Ref<Objects::PlayerKickTrigger> PlayerKickTrigger;
    bool IsKick = false;
    Engine::Ref<CharacterBase> Enemy; // the kick's target

    // The kick clip's hit: the target, when alive, takes the kick from the kicker's position.
    void KickCreated(CharacterBase& i_Kicker);

    void Reflect(Engine::Reflector& io_Reflector);
};

} // namespace Lumo::Game::Characters
