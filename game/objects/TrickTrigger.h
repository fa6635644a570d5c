#pragma once
// A volume on the path where the running player breaks into a short stunt: it hands the player
// one of its tricks, chosen at random, and the landing point. It fires once per attempt; a
// continue re-arms it, so the re-spawned player plays a trick there again.

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsReceiver.h"

#include <vector>

namespace Lumo::Engine
{
class Collider;
class Reflector;
class Transform;
} // namespace Lumo::Engine

namespace Lumo::Game::Characters
{
class RunTrickSettings;
class TrickPerformer;
} // namespace Lumo::Game::Characters

namespace Lumo::Game::Objects
{

class TrickTrigger : public Engine::Component, public Engine::PhysicsReceiver
{
public:
    // After the trick, run again toward the point the player was heading to; else on to the next.
    bool BackControllPoint = true;

    // One of the tricks, uniformly at random; null when there are none.
    Characters::RunTrickSettings* GetRandomTrick() const;
    // The landing point: the marker node, or the volume itself without one.
    Engine::Transform& FinishPosition() const;
    // Marks the volume fired and starts the character's trick, without the contact tests.
    void ActivateTrigger(Characters::TrickPerformer& i_Character);
    // The path index a landed player runs on from, given the index it was running to: one back
    // with BackControllPoint, so that the next run leads to the same point again.
    int ResumePathPointIndex(int i_PathPointIndex) const;
    bool WasActivate() const { return m_WasActivate; }

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider& i_Other) override;

private:
    void levelContinueCallback();

    std::vector<Engine::AssetRef<Characters::RunTrickSettings>> m_Tricks;
    Engine::Ref<Engine::Transform> m_FinishPosition;
    bool m_WasActivate = false;
};

} // namespace Lumo::Game::Objects
