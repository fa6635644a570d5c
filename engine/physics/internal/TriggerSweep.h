#pragma once
// Sweeps for fast triggers. A kinematic body that asks for it has the path of each step's move
// swept with its triggers' shapes, so a trigger meets what lies between two steps instead of
// jumping over it. WorldCore plans the paths while it takes up the moves, sweeps them once the
// world has stepped, and lets this put the trigger notices of the swept pairs in the order they
// were met: the enter the contact tracker reported for a pair still touching, an enter and an exit
// for a pair passed through within the step.

#include "engine/physics/internal/Bullet.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/PairFilter.h"
#include "engine/physics/internal/Proxies.h"
#include "engine/physics/internal/ProxyTable.h"

#include <cstdint>
#include <vector>

namespace Lumo::Engine::PhysicsInternal
{

struct TriggerSweepHit
{
    std::uint32_t TriggerId = 0;
    std::uint32_t OtherId = 0;
    float Fraction = 0.0f; // of the path, where the two first meet
};

class TriggerSweep
{
public:
    // Remembers that the body's object travels from i_From to i_To (world poses) this step.
    void Plan(const BodyProxy& i_Body, const btTransform& i_From, const btTransform& i_To);
    // Sweeps the planned paths through the stepped world. Pairs the tracker already holds from the
    // last step were met before; their notices stay as the tracker makes them.
    void Sweep(const btCollisionWorld& i_World, const PairFilter& i_Filter,
               const ProxyTable<BodyProxy>& i_Bodies, const ContactTracker& i_Contacts);
    // Takes the tracker's enter notices of the swept pairs out of io_Notices and appends the swept
    // pairs' notices after the rest, nearest first; forgets the plans. A pair passed through is
    // admitted to the tracker until its exit is delivered.
    void Order(std::vector<Notice>& io_Notices, const ProxyTable<ColliderProxy>& i_Colliders,
               ContactTracker& io_Contacts);

private:
    struct Path
    {
        std::uint32_t BodyId = 0;
        std::uint32_t BodyGeneration = 0;
        btTransform From;
        btTransform To;
    };

    std::vector<Path> m_Paths;
    std::vector<TriggerSweepHit> m_Hits;
    std::vector<Notice> m_Swept;
};

} // namespace Lumo::Engine::PhysicsInternal
