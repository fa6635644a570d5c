#pragma once
// What the kill tests share: a forked writer reports each number through a pipe once the write it
// numbers has returned, and the parent reads the reports, so that it knows which writes a kill may
// not lose. Whole reports only: a report cut by the kill is not counted.

#include <array>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace Lumo::Testing
{

// Writes one report; false when the pipe is gone.
inline bool WriteReport(int i_Pipe, int i_Report)
{
    const char* bytes = reinterpret_cast<const char*>(&i_Report);
    std::size_t left = sizeof i_Report;
    while (left > 0)
    {
        const ssize_t written = write(i_Pipe, bytes, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Reads whole reports from the pipe until it has i_Wanted of them (or, with -1, until the pipe
// closes); answers the last one seen, or i_Last when none came.
inline int ReadReports(int i_Pipe, int i_Wanted, int i_Last, int& io_Count)
{
    std::array<char, sizeof(int)> report{};
    std::size_t filled = 0;
    while (i_Wanted < 0 || io_Count < i_Wanted)
    {
        const ssize_t got = read(i_Pipe, report.data() + filled, report.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        filled += static_cast<std::size_t>(got);
        if (filled < report.size())
            continue;
        std::memcpy(&i_Last, report.data(), sizeof i_Last);
        ++io_Count;
        filled = 0;
    }
    return i_Last;
}

} // namespace Lumo::Testing
