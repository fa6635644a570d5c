/*
 * Turns level moments into named events and raises them on GameAnalyticsEventListeners. The level
 * hooks pass the level text as label and 0 as value to LogEvent, which hands on to
 * LogGameAnalyticsEvent, where the name is joined and the listeners are invoked. Both steps need
 * the GameAnalytics switch and the start mark set in OnAwakeEvent, so events logged before the
 * manager wakes are dropped.
 */
#include "framework/analytics/AnalyticsManagerBase.h"

#include "engine/assets/Reflector.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/core/StorageManager.h"
#include "framework/core/eExecutionOrderBase.h"

#include <fmt/format.h>

namespace OrvaneSDKSlim
{

int AnalyticsManagerBase::ExecutionOrder() const
{
    return ToOrder(eExecutionOrderBase::AnalyticsManager);
}

void AnalyticsManagerBase::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    Singleton::Reflect(io_Reflector);
    io_Reflector.Field("AnalyticsServices", AnalyticsServices);
    io_Reflector.Field("IsCurrentLevelZeroBased", IsCurrentLevelZeroBased);
}

// Tests one bit of the mask: ALL is 60 (4 + 8 + 16 + 32), so 60 & 16 gives 16 and the service is
// on; Firebase alone gives 8 & 16 = 0.
bool AnalyticsManagerBase::IsGameAnalyticsEnabled() const
{
    return (static_cast<std::int32_t>(AnalyticsServices) &
            static_cast<std::int32_t>(eAnalyticsServices::GameAnalytics)) != 0;
}

void AnalyticsManagerBase::OnAwakeEvent()
{
    Singleton::OnAwakeEvent();
    // The switch counts at this moment: turned on after waking, it leaves the start mark false and
    // events stay dropped.
    if (IsGameAnalyticsEnabled() && !m_IsGameAnalyticsInitialized)
        m_IsGameAnalyticsInitialized = true;
}

std::int32_t AnalyticsManagerBase::CurrentLevel() const
{
    const StorageManager* const storage = StorageManager::Instance();
    // Without a storage manager the level counts as 0, reported as "01" when levels count from 0.
    const std::int32_t stored = storage != nullptr ? storage->CurrentLevel() : 0;
    return IsCurrentLevelZeroBased ? stored + 1 : stored;
}

std::string AnalyticsManagerBase::LevelText() const
{
    return fmt::format("{:02}", CurrentLevel());
}

// The rate-us check at level load belongs to the rate-us popup, which is not in the game yet; no
// event is reported for a level load.
void AnalyticsManagerBase::LevelLoaded() {}

void AnalyticsManagerBase::LevelStarted()
{
    LogEvent("LevelStarted", "LevelId", LevelText(), 0);
}

void AnalyticsManagerBase::LevelCompleted()
{
    LogEvent("LevelCompleted", "LevelId", LevelText(), 0);
}

void AnalyticsManagerBase::LevelFailed()
{
    LogEvent("LevelFailed", "LevelId", LevelText(), 0);
}

void AnalyticsManagerBase::LevelContinued()
{
    LogEvent("LevelContinued", "LevelId", LevelText(), 0);
}

void AnalyticsManagerBase::LogEvent(const std::string_view i_Category, const std::string_view i_Action,
                                    const std::string_view i_Label, const std::int64_t i_Value)
{
    if (!IsGameAnalyticsEnabled() || !m_IsGameAnalyticsInitialized)
        return;
    // A float holds whole numbers exactly only up to 16777216; larger values may be rounded.
    LogGameAnalyticsEvent(i_Category, i_Action, i_Label, static_cast<float>(i_Value));
}

void AnalyticsManagerBase::LogGameAnalyticsEvent(const std::string_view i_Category,
                                                 const std::string_view i_Action,
                                                 const std::string_view i_Label, const float i_Value)
{
    // Checked again because this method is public and can be called without passing through
    // LogEvent.
    if (!IsGameAnalyticsEnabled() || !m_IsGameAnalyticsInitialized)
        return;
    GameAnalyticsEventListeners.Invoke(DesignEventName(i_Category, i_Action, i_Label), i_Value);
}

std::string AnalyticsManagerBase::DesignEventName(const std::string_view i_Category,
                                                  const std::string_view i_Action,
                                                  const std::string_view i_Label)
{
    // A label counts only together with an action: category "A" with label "L" and no action gives
    // just "A".
    if (!i_Action.empty() && !i_Label.empty())
        return fmt::format("{}:{}:{}", i_Category, i_Action, i_Label);
    if (!i_Action.empty())
        return fmt::format("{}:{}", i_Category, i_Action);
    return std::string(i_Category);
}

} // namespace OrvaneSDKSlim
