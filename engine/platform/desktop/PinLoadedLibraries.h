#pragma once
// Keeps every shared library that is loaded now loaded until the process ends. The OpenGL driver
// (Mesa) is unloaded when the last window closes, and what it allocated once for the process is
// then reachable from nowhere, which the leak checker reports as our leak at exit. Pinned, the
// driver's globals stay mapped and its allocations stay reachable, as they would in a game that
// keeps its window open.

#include <dlfcn.h>
#include <fstream>
#include <set>
#include <string>

namespace Lumo::Engine
{

inline void PinLoadedLibraries()
{
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> libraries;
    for (std::string line; std::getline(maps, line);)
    {
        const std::size_t path = line.find('/');
        if (path != std::string::npos && line.find(".so", path) != std::string::npos)
            libraries.insert(line.substr(path));
    }
    for (const std::string& library : libraries)
        dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace Lumo::Engine
