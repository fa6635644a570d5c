#pragma once
// The collectable system's animation settings (HUD.AnimationData of the root configuration):
// send, receive and earn-message entries by type, and the haptics of landings. Every look-up falls
// back to the Default entry, which the constructor provides.

#include "engine/assets/Reflector.h"
#include "framework/audio/HapticTypes.h"
#include "framework/core/CollectableEarnMessageAnimData.h"
#include "framework/core/CollectableReceiveAnimData.h"
#include "framework/core/CollectableSendAnimData.h"
#include "framework/core/SerializedDictionary.h"

namespace OrvaneSDKSlim
{

// Haptics of icons landing in a counter; a sender plays at most one per cool-down.
struct HapticsData
{
    bool IsPlayHapticsOnReceive = true;
    HapticTypes ReceivedHaptics = HapticTypes::Selection;    // each landing but the last
    HapticTypes CompleteHaptics = HapticTypes::MediumImpact; // the last landing
    float HapticsCooldown = 0.05f;                           // seconds

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("IsPlayHapticsOnReceive", IsPlayHapticsOnReceive);
        io_Reflector.Field("ReceivedHaptics", ReceivedHaptics);
        io_Reflector.Field("CompleteHaptics", CompleteHaptics);
        io_Reflector.Field("HapticsCooldown", HapticsCooldown);
    }
};

struct AnimationData
{
    AnimationData()
    {
        SendAnim.Set(eCollectableSendAnimType::Default, SendAnimData{});
        ReceiveAnim.Set(eCollectableReceiveAnimType::Default, ReceiveAnimData{});
        EarnMessageAnim.Set(eCollectableEarnMessageAnimType::Default, EarnMessageAnimData{});
    }

    SerializedDictionary<eCollectableSendAnimType, SendAnimData> SendAnim;
    SerializedDictionary<eCollectableReceiveAnimType, ReceiveAnimData> ReceiveAnim;
    SerializedDictionary<eCollectableEarnMessageAnimType, EarnMessageAnimData> EarnMessageAnim;
    HapticsData Haptics;

    const SendAnimData& Send(eCollectableSendAnimType i_Type) const { return Entry(SendAnim, i_Type); }
    const ReceiveAnimData& Receive(eCollectableReceiveAnimType i_Type) const
    {
        return Entry(ReceiveAnim, i_Type);
    }
    const EarnMessageAnimData& EarnMessage(eCollectableEarnMessageAnimType i_Type) const
    {
        return Entry(EarnMessageAnim, i_Type);
    }

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("SendAnim", SendAnim);
        io_Reflector.Field("ReceiveAnim", ReceiveAnim);
        io_Reflector.Field("EarnMessageAnim", EarnMessageAnim);
        io_Reflector.Field("Haptics", Haptics);
    }

private:
    // The entry of the type, else Default, else the built-in values (a file that dropped Default).
    template <typename Key, typename Value>
    static const Value& Entry(const SerializedDictionary<Key, Value>& i_Dictionary, Key i_Type)
    {
        static const Value s_BuiltIn{};
        if (const Value* const found = i_Dictionary.Find(i_Type))
            return *found;
        if (const Value* const fallback = i_Dictionary.Find(Key::Default))
            return *fallback;
        return s_BuiltIn;
    }
};

} // namespace OrvaneSDKSlim
