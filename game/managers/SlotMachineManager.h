#pragma once
// The slot machine's free-pull timer, kept in the preferences as the moment of the last free pull
// (milliseconds since the Unix epoch, a decimal string; 0 means never). The machine's main-menu
// host starts it when a free pull's result is shown, and the main-menu button reads it for its
// badge. A device clock moved backwards only lengthens the wait: elapsed time below zero is kept.

#include "framework/core/Singleton.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace Lumo::Game::Managers
{

class SlotMachineManager : public OrvaneSDKSlim::Singleton<SlotMachineManager>
{
public:
    static constexpr std::string_view LastKey = "Lumo.Game.Managers.SlotMachineManager.Last";
    // Milliseconds since the Unix epoch.
    using Clock = std::function<std::int64_t()>;

    // Seconds until the next free pull; negative when one is ready (also on a fresh install).
    std::int32_t TimerSecCount();
    // Stores now as the moment of the last free pull.
    void InitNewTimer();
    // Stores the zero date: a free pull is ready at once.
    void ClearTimer();

    // Cooldown minus the whole seconds from i_LastMs to i_NowMs (truncated toward zero, held to
    // the 32-bit range), held to the 32-bit range.
    static std::int32_t SecondsLeft(std::int64_t i_LastMs, std::int64_t i_NowMs, std::int32_t i_Cooldown);
    static std::int32_t Cooldown();

    // The wall clock by default; tests and tools move time with their own.
    void SetClock(Clock i_Clock) { m_Clock = std::move(i_Clock); }

    void Reflect(Engine::Reflector& io_Reflector) { Singleton::Reflect(io_Reflector); }

private:
    std::int64_t now() const;
    // The stored moment; an unreadable value is logged and replaced by the zero date.
    std::int64_t storedMoment();

    Clock m_Clock;
};

} // namespace Lumo::Game::Managers
