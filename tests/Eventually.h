#pragma once
// Waits for work that runs on other threads (video decoding, downloads, file writes): calls the
// step (a frame of the test's engine, or nothing) until the condition holds. A stuck worker fails
// the test after a minute instead of hanging the suite; nothing here measures how long work takes.

#include <chrono>
#include <functional>
#include <thread>

namespace Lumo::Testing
{

inline bool Eventually(const std::function<bool()>& i_Condition, const std::function<void()>& i_Step = {})
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!i_Condition())
    {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        if (i_Step)
            i_Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace Lumo::Testing
