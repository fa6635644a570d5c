#pragma once
// The bookkeeping of one send (collectable senders and the older coin sender): the amount sent so
// far, the amount landed so far, the completion callback and the haptic of each landing, of which
// a sender plays at most one per cool-down (of game time). Every landing clinks (CoinLand). A new send starts
// over; icons of an earlier send still in flight then count toward the new one.

#include "framework/audio/HapticTypes.h"

#include <cstdint>
#include <functional>

namespace OrvaneSDKSlim
{

struct SendHaptics
{
    bool IsPlay = true;
    HapticTypes Received = HapticTypes::Selection;
    HapticTypes Complete = HapticTypes::MediumImpact;
    float Cooldown = 0.0f; // seconds
};

class SendProgress
{
public:
    void Start(std::int32_t i_Amount, std::function<void()> i_Callback);
    void Sent(std::int32_t i_Value) { m_Sent += i_Value; }
    // Counts a landing; the landing that brings the sum to the amount completes the send.
    void Landed(std::int32_t i_Value, const SendHaptics& i_Haptics);

    std::int32_t Amount() const { return m_Amount; }
    std::int32_t SentSum() const { return m_Sent; }
    std::int32_t ReceivedSum() const { return m_Received; }

private:
    void playHaptic(HapticTypes i_Haptic, float i_Cooldown);

    std::int32_t m_Amount = 0;
    std::int32_t m_Sent = 0;
    std::int32_t m_Received = 0;
    std::function<void()> m_Callback;
    double m_CooldownEnd = -1.0; // game time until which haptics are skipped
};

} // namespace OrvaneSDKSlim
