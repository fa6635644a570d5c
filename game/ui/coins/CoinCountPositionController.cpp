/*
 * Turns game events into moves of the coin counter. Completing or failing a level slides it to the
 * centre, starting or continuing one slides it to the right, and a reset centres it without a
 * slide. All of these end in moveTo(), which swaps the parent and then brings the anchored
 * position to zero.
 */
#include "game/ui/coins/CoinCountPositionController.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTweens.h"
#include "framework/core/GameManagerBase.h"

namespace Lumo::Game::UI
{

using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

void CoinCountPositionController::Awake()
{
    MoveToCentre(false);
    GameManagerBase::OnGameReset.Add(this, &CoinCountPositionController::centreAtOnce);
    GameManagerBase::PreLevelCompletedListeners.Add(this, &CoinCountPositionController::centreAnimated);
    GameManagerBase::OnLevelCompleted.Add(this, &CoinCountPositionController::centreAnimated);
    GameManagerBase::PreLevelFailedNoContinueListeners.Add(this,
                                                           &CoinCountPositionController::centreAnimated);
    GameManagerBase::OnLevelFailed.Add(this, &CoinCountPositionController::centreAnimated);
    GameManagerBase::OnLevelFailedNoContinue.Add(this, &CoinCountPositionController::centreAnimated);
    GameManagerBase::OnLevelStarted.Add(this, &CoinCountPositionController::rightAnimated);
    GameManagerBase::OnLevelContinue.Add(this, &CoinCountPositionController::rightAnimated);
}

// These are the eight events joined in Awake(); an event added there must be listed here too, or
// it would go on calling a destroyed component.
void CoinCountPositionController::OnDestroy()
{
    for (auto* const event :
         {&GameManagerBase::OnGameReset, &GameManagerBase::PreLevelCompletedListeners,
          &GameManagerBase::OnLevelCompleted, &GameManagerBase::PreLevelFailedNoContinueListeners,
          &GameManagerBase::OnLevelFailed, &GameManagerBase::OnLevelFailedNoContinue,
          &GameManagerBase::OnLevelStarted, &GameManagerBase::OnLevelContinue})
        event->RemoveAll(this);
}

void CoinCountPositionController::MoveToCentre(bool i_IsAnimation)
{
    moveTo(m_Centre.Get(), i_IsAnimation);
}

void CoinCountPositionController::MoveToRight(bool i_IsAnimation)
{
    moveTo(m_Right.Get(), i_IsAnimation);
}

void CoinCountPositionController::moveTo(Engine::Transform* i_Anchor, bool i_IsAnimation)
{
    Engine::RectTransform* const root = m_Root.Get();
    // With the counter or the anchor missing, nothing changes and a running slide goes on.
    if (root == nullptr || i_Anchor == nullptr)
        return;
    // Keeping the place on the screen makes the slide start where the player last saw the counter.
    root->GetTransform().SetParent(i_Anchor, true);
    // The old slide was measured from the previous parent, so left running it would overwrite the
    // jump or fight the new slide.
    m_MoveTween.Kill();
    if (!i_IsAnimation)
    {
        root->SetAnchoredPosition(glm::vec2(0.0f));
        return;
    }
    m_MoveTween =
        Engine::TweenAnchoredPosition(*root, glm::vec2(0.0f), k_MoveTime).SetEase(Engine::Ease::OutSine);
}

void CoinCountPositionController::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Root", m_Root);
    io_Reflector.Field("m_Centre", m_Centre);
    io_Reflector.Field("m_Right", m_Right);
}

} // namespace Lumo::Game::UI
