/*
 * Records the joint's anchors once in Awake and writes them back in every Update.
 */
#include "game/scenery/JointScaler.h"

#include "engine/assets/Reflector.h"
#include "engine/physics/Joint.h"

namespace Lumo::Game::Scenery
{

void JointScaler::Awake()
{
    // The joint must be known by now, because the anchors are recorded nowhere else.
    if (Joint.IsNull())
        Joint = GetComponent<Engine::Joint>();
    if (const Engine::Joint* const joint = Joint.Get())
    {
        m_Anchor = joint->Anchor();
        m_ConnectedAnchor = joint->ConnectedAnchor();
    }
}

void JointScaler::Update()
{
    Engine::Joint* const joint = Joint.Get();
    if (joint == nullptr)
        return;
    // Written without checking for a change, so an anchor set elsewhere lasts only until the next
    // Update.
    joint->SetAnchor(m_Anchor);
    joint->SetConnectedAnchor(m_ConnectedAnchor);
}

void JointScaler::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Joint", Joint);
}

} // namespace Lumo::Game::Scenery
