#pragma once
// Decides at each level load whether a paced interstitial is shown. The ads facade owns it and calls
// TryShowInterstitial from its level-load hook (never at the session's first level load, nor after a
// rewarded video watched to success). Time-based mode (either remote cool-down above 0) shows one
// whenever the cool-down counter of the storage manager has run out; the level-based mode counts won
// and lost levels separately down from their remote counters and shows one when a count reaches 0,
// or leaves it pending (cool-down running, none loaded) for the next level-based check. Every
// threshold is a remote value; nothing here is stored.

#include "engine/assets/EnumNames.h"

#include <cstdint>

namespace OrvaneSDKSlim
{

class AdsManagerBase;
class FirebaseRemoteConfigBase;

class InterstitialHandler
{
public:
    enum class InterstitialType : std::int32_t
    {
        LevelFailed = 0,
        LevelCompleted = 1,
        TimeBased = 2
    };

    explicit InterstitialHandler(AdsManagerBase& i_Ads) : m_Ads(i_Ads) {}

    void TryShowInterstitial(InterstitialType i_Type);

    // The analytics level number: the stored current level, plus 1 when levels count from zero.
    std::int32_t CurrentLevel() const;
    // The countdowns, reloaded from the remote counter when below 0 (TimeBased has none: 0).
    std::int32_t GetInterstitialCounter(InterstitialType i_Type);
    void DecreaseInterstitialCounter(InterstitialType i_Type);
    std::int32_t InterstitialLevelFailedCounter()
    {
        return GetInterstitialCounter(InterstitialType::LevelFailed);
    }
    std::int32_t InterstitialLevelCompleteCounter()
    {
        return GetInterstitialCounter(InterstitialType::LevelCompleted);
    }
    void SetInterstitialLevelFailedCounter(std::int32_t i_Value)
    {
        m_InterstitialLevelFailedCounter = i_Value;
    }
    void SetInterstitialLevelCompleteCounter(std::int32_t i_Value)
    {
        m_InterstitialLevelCompleteCounter = i_Value;
    }
    bool IsInterstitialPendingToShow() const { return m_IsInterstitialPendingToShow; }
    // Added to CurrentLevel: the facade sets -1 around the check after a won level.
    void SetLevelShift(std::int32_t i_Shift) { m_LevelShift = i_Shift; }

    bool IsInterstitialRemotelyEnabled() const;
    bool IsInterstitialRemoteLevelFailedCounterPositive() const;
    bool IsInterstitialRemoteLevelCompletedCounterPositive() const;
    std::int32_t InterstitialCoolDownCounter() const;
    bool IsInterstitialCoolDownSatisfied() const { return InterstitialCoolDownCounter() <= 0; }
    std::int32_t InterstitialCoolDown() const;
    std::int32_t InterstitialMinLevel() const;

private:
    const FirebaseRemoteConfigBase& remote() const;
    std::int32_t remoteCounter(InterstitialType i_Type) const;
    std::int32_t* counter(InterstitialType i_Type);
    void tryShowLevelBased(InterstitialType i_Type);
    void showNow();

    AdsManagerBase& m_Ads;
    std::int32_t m_InterstitialLevelFailedCounter = -1;
    std::int32_t m_InterstitialLevelCompleteCounter = -1;
    bool m_IsInterstitialPendingToShow = false;
    std::int32_t m_LevelShift = 0;
};

LUMO_ENUM_NAMES(InterstitialHandler::InterstitialType, LevelFailed, LevelCompleted, TimeBased)

} // namespace OrvaneSDKSlim
