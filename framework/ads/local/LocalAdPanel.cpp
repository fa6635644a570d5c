/*
 * Runs one full-screen ad from Open to CloseDown. Open stores the play time and the callback,
 * Update counts the time down, and CloseDown hides the panel and reports whether the time had run
 * out.
 */
#include "framework/ads/local/LocalAdPanel.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <fmt/format.h>

namespace OrvaneSDKSlim
{

void LocalAdPanel::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_IsRewarded", m_IsRewarded);
    io_Reflector.Field("m_TitleText", m_TitleText);
    io_Reflector.Field("m_CountText", m_CountText);
    io_Reflector.Field("m_CloseButton", m_CloseButton);
}

void LocalAdPanel::Awake()
{
    // Registered under this, which is the key OnDestroy uses to remove the listener before its
    // captured pointer goes stale.
    if (Lumo::Engine::Button* const button = m_CloseButton.Get())
        button->OnClick().Listeners().Add(this, [this] { CloseDown(); });
}

void LocalAdPanel::OnDestroy()
{
    if (Lumo::Engine::Button* const button = m_CloseButton.Get())
        button->OnClick().Listeners().RemoveAll(this);
}

void LocalAdPanel::Open(const std::string& i_Title, float i_Seconds, ClosedCallback i_OnClosed)
{
    // The callback of an ad still open would be overwritten here, so callers check IsOpen first.
    m_IsOpen = true;
    m_SecondsLeft = i_Seconds;
    m_OnClosed = std::move(i_OnClosed);
    if (Lumo::Engine::Text* const title = m_TitleText.Get())
        title->SetText(i_Title);
    showCount();
    GetGameObject().SetActive(true);
}

void LocalAdPanel::Update()
{
    if (!m_IsOpen || m_SecondsLeft <= 0.0f)
        return;
    // Clamped to exactly 0, the value that stops the countdown and that CloseDown takes as played
    // to the end.
    m_SecondsLeft = std::max(0.0f, m_SecondsLeft - Lumo::Engine::Time::UnscaledDeltaTime());
    showCount();
}

void LocalAdPanel::showCount()
{
    Lumo::Engine::Text* const count = m_CountText.Get();
    if (count == nullptr)
        return;
    // Rounded up, so 4.2 seconds left reads 5 and 0.1 reads 1; the finished text appears only when
    // nothing is left.
    const int seconds = static_cast<int>(std::ceil(m_SecondsLeft));
    if (seconds > 0)
        count->SetText(m_IsRewarded ? fmt::format("Reward in {}", seconds)
                                    : fmt::format("Ad ends in {}", seconds));
    else
        count->SetText(m_IsRewarded ? "Reward earned" : "Ad finished");
}

void LocalAdPanel::CloseDown()
{
    if (!m_IsOpen)
        return;
    m_IsOpen = false;
    const bool playedToTheEnd = m_SecondsLeft <= 0.0f;
    GetGameObject().SetActive(false);
    // The callback is moved out and the member cleared before the call, so a callback that opens
    // the panel again does not lose its new one.
    const ClosedCallback onClosed = std::move(m_OnClosed);
    m_OnClosed = nullptr;
    if (onClosed)
        onClosed(playedToTheEnd);
}

} // namespace OrvaneSDKSlim
