/*
 * Compares the sum of landings with the amount given to Start, then orders the effects of a
 * landing: sound, callback, haptic.
 */
#include "framework/ui/collectables/SendProgress.h"

#include "engine/core/Time.h"
#include "framework/audio/HapticManager.h"
#include "framework/audio/SoundManager.h"

namespace OrvaneSDKSlim
{

void SendProgress::Start(std::int32_t i_Amount, std::function<void()> i_Callback)
{
    m_Amount = i_Amount;
    m_Sent = 0;
    m_Received = 0;
    m_Callback = std::move(i_Callback);
}

void SendProgress::Landed(std::int32_t i_Value, const SendHaptics& i_Haptics)
{
    m_Received += i_Value;
    // Tests for exact equality: an amount of 10 with landings of 4, 3 and 3 completes at the
    // third. The result is kept because the callback may call Start and reset the sums before the
    // haptic is chosen.
    const bool complete = m_Received == m_Amount;
    if (SoundManager* const sound = SoundManager::Instance())
        sound->PlaySound(SoundManager::eSoundName::CoinLand, 1.0f);
    if (complete && m_Callback)
    {
        // The callback may start the next send on this sender, which replaces it.
        const std::function<void()> callback = m_Callback;
        callback();
    }
    if (i_Haptics.IsPlay)
        playHaptic(complete ? i_Haptics.Complete : i_Haptics.Received, i_Haptics.Cooldown);
}

void SendProgress::playHaptic(HapticTypes i_Haptic, float i_Cooldown)
{
    const double now = Lumo::Engine::Time::GameTime();
    // A skipped haptic does not extend the wait: with a cool-down of 0.5, one played at 10.0
    // blocks 10.3 but not 10.5.
    if (now < m_CooldownEnd)
        return;
    m_CooldownEnd = now + i_Cooldown;
    HapticManager::Haptic(i_Haptic, false, false);
}

} // namespace OrvaneSDKSlim
