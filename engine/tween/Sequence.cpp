/*
 * Forwards each building call to the manager, which holds the timeline, and returns the same
 * handle so calls chain; a handle without a manager ignores them. Append and AppendCallback read
 * Duration() first, so they start where the timeline currently ends.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

namespace Lumo::Engine
{

Sequence& Sequence::Append(Tween i_Tween)
{
    if (m_Manager != nullptr)
        m_Manager->AddToSequence(*this, i_Tween, Duration(), false);
    return *this;
}

Sequence& Sequence::Join(Tween i_Tween)
{
    // The true flag makes the manager ignore the 0.0f and use the last recorded start.
    if (m_Manager != nullptr)
        m_Manager->AddToSequence(*this, i_Tween, 0.0f, true);
    return *this;
}

Sequence& Sequence::Insert(float i_Time, Tween i_Tween)
{
    if (m_Manager != nullptr)
        m_Manager->AddToSequence(*this, i_Tween, i_Time, false);
    return *this;
}

Sequence& Sequence::AppendInterval(float i_Seconds)
{
    if (m_Manager != nullptr)
        m_Manager->AddInterval(*this, i_Seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> i_Callback)
{
    if (m_Manager != nullptr)
        m_Manager->AddCallback(*this, std::move(i_Callback), Duration());
    return *this;
}

Sequence& Sequence::InsertCallback(float i_Time, std::function<void()> i_Callback)
{
    if (m_Manager != nullptr)
        m_Manager->AddCallback(*this, std::move(i_Callback), i_Time);
    return *this;
}

} // namespace Lumo::Engine
