/*
 * Polls for a loaded rewarded video on enabling and on every update, and matches the root's active
 * state to it.
 */
#include "game/ui/levelend/RewardVideoController.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "game/managers/AdsHelperManager.h"

namespace Lumo::Game::UI
{

void RewardVideoController::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Root", m_Root);
}

void RewardVideoController::refresh()
{
    Engine::GameObject* const root = m_Root.Get();
    const bool loaded = Managers::AdsHelperManager::IsRewardVideoLoaded();
    // Comparing first avoids a SetActive call on every frame.
    if (root != nullptr && root->ActiveSelf() != loaded)
        root->SetActive(loaded);
}

} // namespace Lumo::Game::UI
