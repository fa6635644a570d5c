#pragma once
// The process's memory as the kernel counts it in /proc/self/smaps_rollup: resident (every page in
// memory, shared ones whole), proportional (shared pages divided among the processes that map
// them) and private (pages only this process maps). `lumo bench` reports them beside the peak
// resident size, since a shared library's pages (Mesa's, say) weigh on the device only once.

#include <optional>
#include <string_view>

namespace Lumo::App::Sim
{

struct ProcessMemory
{
    double ResidentMegabytes = 0.0;
    double ProportionalMegabytes = 0.0;
    double PrivateMegabytes = 0.0; // clean and dirty
};

// The figures from the text of an smaps_rollup file; nothing when one of them is missing.
std::optional<ProcessMemory> ParseSmapsRollup(std::string_view i_Text);
// This process's figures now; nothing where the kernel does not offer the file.
std::optional<ProcessMemory> ReadProcessMemory();

} // namespace Lumo::App::Sim
