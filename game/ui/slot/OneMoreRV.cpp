/*
 * Counts m_Time up to limit() from each enable, draws the remainder as the fill, and uses m_Hide
 * to end the count.
 */
#include "game/ui/slot/OneMoreRV.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/ui/slot/SlotSettings.h"

namespace Lumo::Game::UI
{

void OneMoreRV::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Root", m_Root);
    io_Reflector.Field("m_Progress", m_Progress);
    io_Reflector.Field("m_Type", m_Type);
}

float OneMoreRV::limit() const
{
    const Data::OneMoreControllerData& data = SlotSettings().OneMore;
    return m_Type == Data::OneMoreControllerData::eType::Coins ? data.TimeCoins : data.TimeRV;
}

void OneMoreRV::OnEnable()
{
    if (Engine::Transform* const root = m_Root.Get())
    {
        // A shrink still running from the previous offer would pull the scale back to zero after
        // the reset.
        Engine::Tweens().KillTarget(root->Handle());
        root->SetLocalScale(glm::vec3{1.0f});
    }
    m_Time = 0.0f;
    if (Engine::Image* const fill = m_Progress.Get())
        fill->SetFillAmount(1.0f);
    // A negative limit ends the count before it starts, so the fill and the scale stay at one.
    m_Hide = limit() < 0.0f;
}

void OneMoreRV::Update()
{
    if (m_Hide)
        return;
    const float seconds = limit();
    m_Time += Engine::Time::DeltaTime();
    // With a 5 second limit, 2 elapsed seconds leave a fill of 0.6.
    if (Engine::Image* const fill = m_Progress.Get())
        fill->SetFillAmount(1.0f - m_Time / seconds);
    if (m_Time <= seconds)
        return;
    // From here Update returns early, so the shrink is started once per enable.
    m_Hide = true;
    if (Engine::Transform* const root = m_Root.Get())
        Engine::TweenLocalScale(*root, glm::vec3{0.0f}, 0.15f).SetEase(Engine::Ease::OutSine);
}

} // namespace Lumo::Game::UI
