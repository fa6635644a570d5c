/*
 * Turns a stored moment and the current time into a countdown for the free pull. Each query reads
 * the moment back from the preferences, takes the whole seconds passed since then and subtracts
 * them from the cooldown. Nothing is cached here, so a newly stored moment or a replaced clock
 * counts from the next query.
 */
#include "game/managers/SlotMachineManager.h"

#include "engine/core/Log.h"
#include "framework/core/Prefs.h"
#include "game/data/GameConfig.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <limits>
#include <string>

namespace Lumo::Game::Managers
{

namespace
{

std::int32_t clampToInt32(const std::int64_t i_Value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        i_Value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int64_t wallClockMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Whole seconds from i_From to i_To, truncated toward zero, without overflowing for any stored value.
std::int64_t elapsedSeconds(const std::int64_t i_From, const std::int64_t i_To)
{
    // Both sides are divided before subtracting, so even moments at opposite ends of the 64-bit
    // range cannot overflow. From 1500 to 3200 this gives 3 - 1 = 2 seconds and 200 - 500 = -300
    // ms, corrected below to 1.
    const std::int64_t seconds = i_To / 1000 - i_From / 1000;
    const std::int64_t millis = i_To % 1000 - i_From % 1000;
    if (seconds > 0 && millis < 0)
        return seconds - 1;
    if (seconds < 0 && millis > 0)
        return seconds + 1;
    return seconds;
}

} // namespace

std::int32_t SlotMachineManager::SecondsLeft(const std::int64_t i_LastMs, const std::int64_t i_NowMs,
                                             const std::int32_t i_Cooldown)
{
    // With a stored 0 the elapsed time is the whole span since the epoch, so the result is far
    // below zero and the pull counts as ready.
    const std::int64_t elapsed = clampToInt32(elapsedSeconds(i_LastMs, i_NowMs));
    return clampToInt32(std::int64_t{i_Cooldown} - elapsed);
}

std::int32_t SlotMachineManager::Cooldown()
{
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    return config != nullptr ? config->SettingsData.SlotMachine.Cooldown : Data::SlotMachineData{}.Cooldown;
}

std::int32_t SlotMachineManager::TimerSecCount()
{
    if (!OrvaneSDKSlim::Prefs::HasKey(LastKey))
        ClearTimer();
    return SecondsLeft(storedMoment(), now(), Cooldown());
}

void SlotMachineManager::InitNewTimer()
{
    OrvaneSDKSlim::Prefs::SetString(LastKey, std::to_string(now()));
}

void SlotMachineManager::ClearTimer()
{
    OrvaneSDKSlim::Prefs::SetString(LastKey, "0");
}

std::int64_t SlotMachineManager::now() const
{
    return m_Clock ? m_Clock() : wallClockMs();
}

std::int64_t SlotMachineManager::storedMoment()
{
    const std::string text = OrvaneSDKSlim::Prefs::GetString(LastKey, "0");
    std::int64_t moment = 0;
    // Parsing stops at the first character that is not a digit, so "12ab" yields 12 without an
    // error; only the end check rejects it.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), moment);
    if (error == std::errc{} && end == text.data() + text.size())
        return moment;
    Engine::Log::Warning("SlotMachineManager: the stored moment '{}' is not a whole number; the free pull is "
                         "ready again",
                         text);
    // Overwriting the bad text keeps the warning from repeating on every query.
    ClearTimer();
    return 0;
}

} // namespace Lumo::Game::Managers
