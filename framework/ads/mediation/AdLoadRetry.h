#pragma once
// The back-off of the interstitial and rewarded-video adapters after a failed load: the n-th
// failure in a row waits 2^min(4, n) seconds (2, 4, 8, 16, 16, ...) before loading again, and a
// successful load starts the sequence over.

#include <algorithm>
#include <cstdint>

namespace OrvaneSDKSlim
{

class AdLoadRetry
{
public:
    // A load failed: the seconds to wait before the next load.
    double OnLoadFailed()
    {
        ++m_RetryAttempt;
        m_RetryDelay = static_cast<double>(1 << std::min<std::int32_t>(4, m_RetryAttempt));
        return m_RetryDelay;
    }
    void OnLoaded() { m_RetryAttempt = 0; }

    std::int32_t RetryAttempt() const { return m_RetryAttempt; }
    double RetryDelay() const { return m_RetryDelay; }

private:
    std::int32_t m_RetryAttempt = 0;
    double m_RetryDelay = 0.0;
};

} // namespace OrvaneSDKSlim
