/*
 * Listens to the gem class's shared pickup list from Awake until OnDestroy and turns each pickup
 * into one coin earn message, placed at the gem's icon spawn position.
 */
#include "game/ui/coins/GemEarnMessage.h"

#include "engine/core/GameObject.h"
#include "framework/ui/collectables/CollectableManager.h"
#include "game/objects/Gem.h"

namespace Lumo::Game::UI
{

void GemEarnMessage::Awake()
{
    Objects::Gem::PickupListeners.Add(this, &GemEarnMessage::pickup);
}

void GemEarnMessage::OnDestroy()
{
    Objects::Gem::PickupListeners.Remove(this, &GemEarnMessage::pickup);
}

void GemEarnMessage::pickup(Objects::Gem& i_Gem)
{
    // Registration lasts while the object is hidden, so a pickup can arrive then and is dropped
    // here.
    if (!GetGameObject().ActiveInHierarchy())
        return;
    if (OrvaneSDKSlim::CollectableManager* const manager = OrvaneSDKSlim::CollectableManager::Instance())
        manager->ShowEarnMessage(OrvaneSDKSlim::eCollectableType::Coin, i_Gem.Count(),
                                 OrvaneSDKSlim::eCollectableEarnMessageAnimType::Default,
                                 i_Gem.IconSpawnPosition());
}

} // namespace Lumo::Game::UI
