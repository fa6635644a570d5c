/*
 * Turns the kernel's smaps_rollup text into megabyte figures. ReadProcessMemory loads the whole
 * file and hands it to ParseSmapsRollup, which looks up each figure by name through Kilobytes. One
 * missing or unreadable figure empties the whole result, so a caller never gets a half-filled
 * record.
 */
#include "app/bench/ProcessMemory.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

namespace Lumo::App::Sim
{

namespace
{
// The kilobytes on the line "Name:   1234 kB", if the text has that line.
std::optional<double> Kilobytes(std::string_view i_Text, std::string_view i_Name)
{
    std::size_t at = 0;
    while ((at = i_Text.find(i_Name, at)) != std::string_view::npos)
    {
        // The name counts only at the start of a line and with a colon right after it, so a search
        // for "Pss" passes over "SwapPss:" and "Pss_Anon:".
        const bool lineStart = at == 0 || i_Text[at - 1] == '\n';
        // Moving past the name before the test lets a rejected match continue the search instead
        // of finding itself again.
        at += i_Name.size();
        if (!lineStart || at >= i_Text.size() || i_Text[at] != ':')
            continue;
        std::size_t digits = i_Text.find_first_not_of(' ', at + 1);
        if (digits == std::string_view::npos)
            return std::nullopt;
        long long value = 0;
        const auto [end, error] =
            std::from_chars(i_Text.data() + digits, i_Text.data() + i_Text.size(), value);
        const std::string_view rest(end, static_cast<std::size_t>(i_Text.data() + i_Text.size() - end));
        if (error != std::errc() || !rest.starts_with(" kB"))
            return std::nullopt;
        return static_cast<double>(value);
    }
    return std::nullopt;
}
} // namespace

std::optional<ProcessMemory> ParseSmapsRollup(std::string_view i_Text)
{
    const std::optional<double> resident = Kilobytes(i_Text, "Rss");
    const std::optional<double> proportional = Kilobytes(i_Text, "Pss");
    const std::optional<double> privateClean = Kilobytes(i_Text, "Private_Clean");
    const std::optional<double> privateDirty = Kilobytes(i_Text, "Private_Dirty");
    if (!resident || !proportional || !privateClean || !privateDirty)
        return std::nullopt;
    // 2048 kB resident becomes 2.0; 512 kB clean and 1536 kB dirty become 2.0 private.
    return ProcessMemory{*resident / 1024.0, *proportional / 1024.0,
                         (*privateClean + *privateDirty) / 1024.0};
}

std::optional<ProcessMemory> ReadProcessMemory()
{
    std::ifstream file("/proc/self/smaps_rollup");
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return ParseSmapsRollup(text.str());
}

} // namespace Lumo::App::Sim
