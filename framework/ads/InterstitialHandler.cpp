/*
 * Paces interstitials at level loads. TryShowInterstitial applies the remote switch and the
 * minimum level to every type, then either tests the cool-down alone (time-based) or goes through
 * the won and lost countdowns. Those countdowns and the pending flag live in this object, while
 * the thresholds, the loaded state and the showing itself come from the facade and the cool-down
 * counter from the storage manager. Each decision is reported to the ads activity log with its
 * reason.
 */
#include "framework/ads/InterstitialHandler.h"

#include "framework/ads/AdsActivity.h"
#include "framework/ads/AdsManagerBase.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/FirebaseRemoteConfigBase.h"
#include "framework/core/StorageManager.h"

#include <fmt/format.h>

namespace OrvaneSDKSlim
{

namespace
{
const char* TypeName(InterstitialHandler::InterstitialType i_Type)
{
    switch (i_Type)
    {
    case InterstitialHandler::InterstitialType::LevelFailed:
        return "LevelFailed";
    case InterstitialHandler::InterstitialType::LevelCompleted:
        return "LevelCompleted";
    case InterstitialHandler::InterstitialType::TimeBased:
        return "TimeBased";
    }
    return "TimeBased";
}

void ReportPacing(InterstitialHandler::InterstitialType i_Type, std::int32_t i_Level,
                  const std::string& i_What)
{
    AdsActivityLog::Report("pacing", fmt::format("{} at level {}: {}", TypeName(i_Type), i_Level, i_What));
}
} // namespace

const FirebaseRemoteConfigBase& InterstitialHandler::remote() const
{
    return m_Ads.RemoteConfig();
}

// The shift applies to either source: a level of 5 with a shift of -1 counts as 4. Without a
// storage manager the base is 0.
std::int32_t InterstitialHandler::CurrentLevel() const
{
    // Asking never creates an analytics manager.
    if (!AnalyticsManager::IsInstanceNull())
        return AnalyticsManager::Instance()->CurrentLevel() + m_LevelShift;
    const StorageManager* const storage = StorageManager::Instance();
    return (storage != nullptr ? storage->CurrentLevel() : 0) + m_LevelShift;
}

bool InterstitialHandler::IsInterstitialRemotelyEnabled() const
{
    return remote().IsInterstitialEnabled.Value();
}

bool InterstitialHandler::IsInterstitialRemoteLevelFailedCounterPositive() const
{
    return remote().InterstitialLevelFailedCounter.Value() > 0;
}

bool InterstitialHandler::IsInterstitialRemoteLevelCompletedCounterPositive() const
{
    return remote().InterstitialLevelCompleteCounter.Value() > 0;
}

// With no storage manager this is 0, which counts as a satisfied cool-down.
std::int32_t InterstitialHandler::InterstitialCoolDownCounter() const
{
    const StorageManager* const storage = StorageManager::Instance();
    return storage != nullptr ? storage->InterstitialCoolDownCounter : 0;
}

std::int32_t InterstitialHandler::InterstitialCoolDown() const
{
    return remote().InterstitialCoolDown.Value();
}

std::int32_t InterstitialHandler::InterstitialMinLevel() const
{
    return remote().InterstitialMinLevel.Value();
}

// Any type but LevelCompleted gets the failed counter, so callers must keep TimeBased out.
std::int32_t InterstitialHandler::remoteCounter(InterstitialType i_Type) const
{
    return i_Type == InterstitialType::LevelCompleted ? remote().InterstitialLevelCompleteCounter.Value()
                                                      : remote().InterstitialLevelFailedCounter.Value();
}

// Gives callers the field itself to read and write. TimeBased has no countdown and yields null.
std::int32_t* InterstitialHandler::counter(InterstitialType i_Type)
{
    switch (i_Type)
    {
    case InterstitialType::LevelFailed:
        return &m_InterstitialLevelFailedCounter;
    case InterstitialType::LevelCompleted:
        return &m_InterstitialLevelCompleteCounter;
    case InterstitialType::TimeBased:
        return nullptr;
    }
    return nullptr;
}

// A negative value means "not loaded yet". The remote number is copied only then, so a remote
// change takes effect at the next reload, not in the middle of a countdown.
std::int32_t InterstitialHandler::GetInterstitialCounter(InterstitialType i_Type)
{
    std::int32_t* const held = counter(i_Type);
    if (held == nullptr)
        return 0;
    if (*held < 0)
        *held = remoteCounter(i_Type);
    return *held;
}

void InterstitialHandler::DecreaseInterstitialCounter(InterstitialType i_Type)
{
    // The read on the right reloads first when needed: with a remote counter of 3, a held -1
    // becomes 3 and is stored as 2.
    if (std::int32_t* const held = counter(i_Type))
        *held = GetInterstitialCounter(i_Type) - 1;
}

void InterstitialHandler::TryShowInterstitial(InterstitialType i_Type)
{
    const std::int32_t level = CurrentLevel();
    if (!IsInterstitialRemotelyEnabled())
    {
        ReportPacing(i_Type, level, "interstitials off");
        return;
    }
    // The minimum level itself passes. A refusal here or above leaves the countdowns and the
    // pending flag untouched.
    if (level < InterstitialMinLevel())
    {
        ReportPacing(i_Type, level, fmt::format("below the minimum level {}", InterstitialMinLevel()));
        return;
    }
    if (i_Type != InterstitialType::TimeBased)
    {
        tryShowLevelBased(i_Type);
        return;
    }
    if (!IsInterstitialCoolDownSatisfied())
    {
        ReportPacing(i_Type, level, fmt::format("cool-down {} s left", InterstitialCoolDownCounter()));
        return;
    }
    ReportPacing(i_Type, level, "show");
    showNow();
}

void InterstitialHandler::tryShowLevelBased(InterstitialType i_Type)
{
    const std::int32_t level = CurrentLevel();
    // A pending interstitial belongs to no type: whichever level result comes next settles it, and
    // that level is not counted down.
    if (m_IsInterstitialPendingToShow)
    {
        const bool show = IsInterstitialCoolDownSatisfied() && m_Ads.IsInterstitialLoaded();
        ReportPacing(i_Type, level, show ? "show the pending one" : "drop the pending one");
        if (show)
            showNow();
        // Cleared whether shown or dropped, so a pending interstitial gets a single further
        // chance.
        m_IsInterstitialPendingToShow = false;
        return;
    }
    // Needed before counting: a remote counter of 0 would load as 0, drop to -1 and be reloaded as
    // 0 by the next read, making every level due.
    if (remoteCounter(i_Type) <= 0)
    {
        ReportPacing(i_Type, level, "this type never shows");
        return;
    }
    DecreaseInterstitialCounter(i_Type);
    const std::int32_t left = GetInterstitialCounter(i_Type);
    // With a remote counter of 3, successive checks leave 2, 1 and 0, so the third one is due.
    if (left != 0)
    {
        ReportPacing(i_Type, level, fmt::format("{} to go", left));
        return;
    }
    // The -1 restarts the countdown from the remote value, while the flag carries the due
    // interstitial over to the next check.
    if (!IsInterstitialCoolDownSatisfied())
    {
        *counter(i_Type) = -1;
        m_IsInterstitialPendingToShow = true;
        ReportPacing(i_Type, level,
                     fmt::format("due, pending: cool-down {} s left", InterstitialCoolDownCounter()));
        return;
    }
    if (m_Ads.IsInterstitialLoaded())
    {
        ReportPacing(i_Type, level, "due, show");
        showNow();
        *counter(i_Type) = -1;
        return;
    }
    m_IsInterstitialPendingToShow = true;
    ReportPacing(i_Type, level, "due, pending: none loaded");
}

// Passes no callbacks, so the countdown and the pending flag are updated by the caller without
// waiting for the ad's outcome.
void InterstitialHandler::showNow()
{
    m_Ads.ShowInterstitial({}, k_NonePlacement, {}, {}, {});
}

} // namespace OrvaneSDKSlim
