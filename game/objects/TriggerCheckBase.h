#pragma once
// A volume that tells whether something with one of the listed tags is inside. It keeps a single
// active state: the first counted object to enter (or to be found inside) makes it active, and the
// first counted object to leave makes it inactive again, even while others are still inside.
// Owners hear about the changes through the two optional callbacks.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsReceiver.h"
#include "game/characters/eTags.h"

#include <functional>
#include <vector>

namespace Lumo::Engine
{
class Collider;
class GameObject;
class Reflector;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class TriggerCheckBase : public Lumo::Engine::Component, public Lumo::Engine::PhysicsReceiver
{
public:
    std::vector<Lumo::Game::eTags> TagsToCheck;
    bool IsActive = false;
    std::function<void()> OnIsActive;    // called when the volume becomes active, when set
    std::function<void()> OnIsNotActive; // called when it becomes inactive, when set
    std::vector<Lumo::Engine::Ref<Lumo::Engine::GameObject>> ObjectsInsideTrigger;

    // Inactive and empty, whatever is inside.
    void Reset();

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

protected:
    void OnTriggerEnter(Lumo::Engine::Collider& i_Other) override;
    void OnTriggerStay(Lumo::Engine::Collider& i_Other) override;
    void OnTriggerExit(Lumo::Engine::Collider& i_Other) override;

private:
    bool IsCounted(const Lumo::Engine::GameObject& i_Object) const;
    void Entered(Lumo::Engine::GameObject& i_Object);
};

} // namespace OrvaneSDKSlim
