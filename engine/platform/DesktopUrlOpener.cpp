// The desktop's way of opening an address: xdg-open, started without a shell.

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace Lumo::Engine
{
namespace
{

// posix_spawnp, then a waiter that reaps the opener so it leaves no zombie behind.
bool SpawnDetached(std::span<const std::string> i_Arguments)
{
    std::vector<std::string> storage(i_Arguments.begin(), i_Arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0)
    {
        Log::Warning("OpenUrl: {} cannot be started: {}", storage[0], std::strerror(error));
        return false;
    }
    std::thread(
        [child]
        {
            int status = 0;
            while (waitpid(child, &status, 0) < 0 && errno == EINTR)
            {
            }
        })
        .detach();
    return true;
}

} // namespace

bool OpenUrl(std::string_view i_Url)
{
    return OpenUrl(i_Url, SpawnDetached);
}

} // namespace Lumo::Engine
