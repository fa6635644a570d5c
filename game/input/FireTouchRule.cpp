#include "game/input/FireTouchRule.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Lumo::Game::UI
{

FireTouchRule::eFireAction FireTouchRule::FingerDown(const glm::vec2 i_Position, const double i_RealTime,
                                                     const float i_ScreenWidth, const Situation& i_Now)
{
    m_IsTouching = true;
    m_MayStart = i_Now.MayStart;
    m_DownPosition = i_Position;
    m_DownTime = i_RealTime;
    m_ScreenWidth = std::max(i_ScreenWidth, 1.0f);
    m_Farthest = 0.0f;
    return i_Now.IsToggle ? eFireAction::None : eFireAction::Start;
}

void FireTouchRule::FingerMoved(const glm::vec2 i_Position)
{
    if (m_IsTouching)
        m_Farthest = std::max(m_Farthest, glm::distance(i_Position, m_DownPosition) / m_ScreenWidth);
}

FireTouchRule::eFireAction FireTouchRule::FingerUp(const glm::vec2 i_Position, const double i_RealTime,
                                                   const Data::FireToggleData& i_Tap, const Situation& i_Now)
{
    if (!i_Now.IsToggle)
    {
        m_IsTouching = false;
        return eFireAction::Stop;
    }
    // A release without its press (the touch began before this player, or was forgotten) is no tap.
    if (!m_IsTouching)
        return eFireAction::None;
    FingerMoved(i_Position);
    m_IsTouching = false;
    const bool isTap = i_RealTime - m_DownTime <= static_cast<double>(i_Tap.TapMaxTime) &&
                       m_Farthest <= i_Tap.TapMaxDistance;
    if (!isTap)
        return eFireAction::None;
    if (i_Now.IsFiring)
        return eFireAction::Stop;
    // A tap that began before the level was being played (the one that started it) fires nothing.
    return m_MayStart && i_Now.MayStart ? eFireAction::Start : eFireAction::None;
}

} // namespace Lumo::Game::UI
