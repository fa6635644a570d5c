#pragma once
// What the latency benchmarks share: a fresh temporary folder for the files they write, and a
// record of every timed call on its own, so that the worst cases a frame feels are reported as
// counters (µs): the median, the 99th and 99.9th percentiles, the maximum and the calls over 1 ms,
// by the wall clock; and the median and 99th percentile of the calling thread's processor time,
// which tells a slow call from one the machine took the core away from.

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace Lumo::Bench
{

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder
{
public:
    explicit TempFolder(const std::string& i_Prefix)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (i_Prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("Cannot create a temporary folder from " + pattern + ".");
        m_Path = pattern;
    }
    ~TempFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(m_Path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

class Samples
{
public:
    explicit Samples(std::size_t i_Count)
    {
        m_Seconds.reserve(i_Count);
        m_ThreadSeconds.reserve(i_Count);
    }

    template <typename Call> void Time(benchmark::State& io_State, Call&& i_Call)
    {
        const double threadStart = ThreadSeconds();
        const auto start = std::chrono::steady_clock::now();
        i_Call();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        m_ThreadSeconds.push_back(ThreadSeconds() - threadStart);
        m_Seconds.push_back(elapsed.count());
        io_State.SetIterationTime(elapsed.count());
    }

    void Report(benchmark::State& io_State)
    {
        if (m_Seconds.empty())
            return;
        std::sort(m_Seconds.begin(), m_Seconds.end());
        std::sort(m_ThreadSeconds.begin(), m_ThreadSeconds.end());
        io_State.counters["p50_us"] = Microseconds(m_Seconds, 0.5);
        io_State.counters["p99_us"] = Microseconds(m_Seconds, 0.99);
        io_State.counters["p99.9_us"] = Microseconds(m_Seconds, 0.999);
        io_State.counters["max_us"] = m_Seconds.back() * 1e6;
        io_State.counters["over_1ms"] =
            static_cast<double>(m_Seconds.end() - std::upper_bound(m_Seconds.begin(), m_Seconds.end(), 1e-3));
        io_State.counters["cpu_p50_us"] = Microseconds(m_ThreadSeconds, 0.5);
        io_State.counters["cpu_p99_us"] = Microseconds(m_ThreadSeconds, 0.99);
    }

private:
    static double ThreadSeconds()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    // The sample at the fraction of the sorted samples, in µs.
    static double Microseconds(const std::vector<double>& i_Sorted, double i_Fraction)
    {
        const auto index = static_cast<std::size_t>(i_Fraction * static_cast<double>(i_Sorted.size()));
        return i_Sorted[std::min(index, i_Sorted.size() - 1)] * 1e6;
    }

    std::vector<double> m_Seconds;
    std::vector<double> m_ThreadSeconds;
};

} // namespace Lumo::Bench
