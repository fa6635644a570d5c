/*
 * Shows the coin balance and decorates credits. While enabled it listens to the wallet and to game
 * resets, and both paths end in coinsChanged(). A reset passes zero added coins, so it refreshes
 * the number without the pulse or the icon.
 */
#include "game/ui/coins/CoinCountText.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "framework/core/GameManagerBase.h"
#include "game/managers/CoinManager.h"

#include <string>

namespace Lumo::Game::UI
{

using Managers::CoinManager;
using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

void CoinCountText::AnimationData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Time", Time);
    io_Reflector.Field("Scale", Scale);
}

// LastTimeAnimation is left out because it is running state, not scene data.
void CoinCountText::IconAnimationData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Template", Template);
    io_Reflector.Field("Parent", Parent);
    io_Reflector.Field("MaxTimeSpawn", MaxTimeSpawn);
}

void CoinCountText::Awake()
{
    // A text set in the scene wins; otherwise the one on this object is used.
    if (m_CoinText.IsNull())
        m_CoinText = GetComponent<Engine::Text>();
}

void CoinCountText::OnEnable()
{
    CoinManager::CoinPickUpListeners.Add(this, &CoinCountText::coinsChanged);
    GameManagerBase::OnGameReset.Add(this, &CoinCountText::gameReset);
    // Changes made while this was disabled were not heard, so the balance is read again.
    gameReset();
}

void CoinCountText::OnDisable()
{
    CoinManager::CoinPickUpListeners.Remove(this, &CoinCountText::coinsChanged);
    GameManagerBase::OnGameReset.Remove(this, &CoinCountText::gameReset);
}

void CoinCountText::gameReset()
{
    coinsChanged(CoinManager::Instance().CoinCount(), 0);
}

void CoinCountText::coinsChanged(std::int32_t i_CoinCount, std::int32_t i_CoinAdd)
{
    if (Engine::Text* const text = m_CoinText.Get())
        text->SetText(std::to_string(i_CoinCount));
    // A balance of 50 with 5 added writes "50" and goes on to the effects; 45 with 0 added stops
    // here.
    if (i_CoinAdd <= 0)
        return;
    if (m_Animation.Time > 0.0f)
        pulse();
    spawnIcon();
}

void CoinCountText::pulse()
{
    Engine::Transform& transform = GetTransform();
    // A pulse still running from the previous credit would write the same scale as the new one.
    // With the default values the new pulse goes to 1.2 in 0.1 s and back to 1 in another 0.1 s.
    Engine::Tweens().KillTarget(transform.Handle(), Engine::TweenProperty::LocalScale);
    m_AnimationSequence.Kill();
    m_AnimationSequence = Engine::Tweens().CreateSequence();
    m_AnimationSequence.SetTarget(transform);
    m_AnimationSequence.Append(Engine::TweenLocalScale(transform, m_Animation.Scale, m_Animation.Time));
    m_AnimationSequence.Append(Engine::TweenLocalScale(transform, 1.0f, m_Animation.Time));
}

void CoinCountText::spawnIcon()
{
    IconAnimationData& icon = m_IconAnimationData;
    Engine::Transform* const parent = icon.Parent.Get();
    const double now = Engine::Time::GameTime();
    // Credits inside the interval get no icon later either. With 0.075 and a spawn at 10.0, a
    // credit at 10.05 is skipped and one at 10.1 spawns.
    if (icon.Template.Get() == nullptr || parent == nullptr ||
        now - icon.LastTimeAnimation <= icon.MaxTimeSpawn)
        return;
    icon.LastTimeAnimation = now;
    Engine::Instantiate(*icon.Template.Get(), GetScene(), parent->Position(), parent->Rotation(), parent);
}

void CoinCountText::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_CoinText", m_CoinText);
    io_Reflector.Field("m_Animation", m_Animation);
    io_Reflector.Field("m_IconAnimationData", m_IconAnimationData);
}

} // namespace Lumo::Game::UI
