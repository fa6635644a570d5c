#include "engine/anim/AnimationClip.h"

#include "engine/math/MathUtils.h"
#include "engine/math/Rotation.h"

#include <algorithm>
#include <cmath>

namespace Lumo::Engine
{

namespace
{

template <typename Key> void SortByTime(std::vector<Key>& io_Keys)
{
    std::stable_sort(io_Keys.begin(), io_Keys.end(),
                     [](const Key& i_A, const Key& i_B) { return i_A.Time < i_B.Time; });
}

template <typename Key> float LastTime(const std::vector<Key>& i_Keys)
{
    return i_Keys.empty() ? 0.0f : i_Keys.back().Time;
}

// The two keys around a time and the blend factor between them. For a looping clip, times before
// the first key or after the last one blend from the last key into the first across the seam.
struct Bracket
{
    std::size_t From = 0;
    std::size_t To = 0;
    float T = 0.0f;
};

template <typename Key>
Bracket FindBracket(const std::vector<Key>& i_Keys, float i_Time, float i_Length, bool i_Loop)
{
    const std::size_t last = i_Keys.size() - 1;
    const auto after = std::upper_bound(i_Keys.begin(), i_Keys.end(), i_Time,
                                        [](float i_T, const Key& i_Key) { return i_T < i_Key.Time; });
    if (after != i_Keys.begin() && after != i_Keys.end())
    {
        const std::size_t to = static_cast<std::size_t>(after - i_Keys.begin());
        const float span = i_Keys[to].Time - i_Keys[to - 1].Time;
        return {to - 1, to, span > 0.0f ? (i_Time - i_Keys[to - 1].Time) / span : 1.0f};
    }
    if (!i_Loop || last == 0)
        return after == i_Keys.begin() ? Bracket{0, 0, 0.0f} : Bracket{last, last, 0.0f};
    // Across the seam: from the last key (at its time, or its time minus a length) to the first.
    const float span = i_Keys.front().Time + i_Length - i_Keys.back().Time;
    const float elapsed =
        after == i_Keys.begin() ? i_Time + i_Length - i_Keys.back().Time : i_Time - i_Keys.back().Time;
    return {last, 0, span > 0.0f ? Math::Clamp01(elapsed / span) : 0.0f};
}

} // namespace

AnimationClip::AnimationClip(float i_Length, bool i_Loop, std::vector<Curve> i_Curves,
                             std::vector<EventKey> i_Events)
    : m_Length(i_Length), m_Loop(i_Loop), m_Curves(std::move(i_Curves)), m_Events(std::move(i_Events))
{
    SortByTime(m_Events);
    m_Length = std::max({m_Length, MinimumLength, LastTime(m_Events)});
    for (Curve& curve : m_Curves)
    {
        SortByTime(curve.Rotations);
        SortByTime(curve.Positions);
        m_Length = std::max({m_Length, LastTime(curve.Rotations), LastTime(curve.Positions)});
    }
}

float AnimationClip::TimeAt(double i_NormalizedTime) const
{
    if (i_NormalizedTime <= 0.0)
        return 0.0f;
    if (!m_Loop)
        return i_NormalizedTime >= 1.0 ? m_Length : static_cast<float>(i_NormalizedTime) * m_Length;
    const double fraction = i_NormalizedTime - std::floor(i_NormalizedTime);
    return static_cast<float>(fraction) * m_Length;
}

glm::quat AnimationClip::SampleRotation(const Curve& i_Curve, float i_Time) const
{
    const std::vector<RotationKey>& keys = i_Curve.Rotations;
    if (keys.empty())
        return Math::Identity();
    const Bracket bracket = FindBracket(keys, i_Time, m_Length, m_Loop);
    if (bracket.From == bracket.To)
        return keys[bracket.From].Value;
    return Math::Slerp(keys[bracket.From].Value, keys[bracket.To].Value, bracket.T);
}

glm::vec3 AnimationClip::SamplePosition(const Curve& i_Curve, float i_Time) const
{
    const std::vector<PositionKey>& keys = i_Curve.Positions;
    if (keys.empty())
        return glm::vec3(0.0f);
    const Bracket bracket = FindBracket(keys, i_Time, m_Length, m_Loop);
    if (bracket.From == bracket.To)
        return keys[bracket.From].Value;
    return Math::Lerp(keys[bracket.From].Value, keys[bracket.To].Value, bracket.T);
}

void AnimationClip::CollectEvents(double i_From, double i_To, bool i_IncludeFrom,
                                  std::vector<std::string_view>& o_Names) const
{
    if (m_Events.empty() || i_To < i_From || (i_To == i_From && !i_IncludeFrom))
        return;
    const auto met = [&](double i_At)
    { return (i_At > i_From || (i_IncludeFrom && i_At == i_From)) && i_At <= i_To; };
    if (!m_Loop)
    {
        for (const EventKey& event : m_Events)
            if (met(event.Time / static_cast<double>(m_Length)))
                o_Names.push_back(event.Name);
        return;
    }
    // Pass k meets an event at normalized time k + t; walk the passes the step touched in order
    // (from one pass early, whose event at the very end may sit exactly on i_From).
    const double firstPass = std::max(0.0, std::floor(i_From) - 1.0);
    const double lastPass = std::floor(i_To);
    for (double pass = firstPass; pass <= lastPass; pass += 1.0)
        for (const EventKey& event : m_Events)
            if (const double at = pass + event.Time / static_cast<double>(m_Length); met(at))
                o_Names.push_back(event.Name);
}

} // namespace Lumo::Engine
