#include "engine/platform/StopSignals.h"

#include <csignal>

namespace Lumo::Engine::StopSignals
{

namespace
{
volatile std::sig_atomic_t s_Received = 0;

extern "C" void RecordSignal(int i_Signal)
{
    s_Received = i_Signal;
}
} // namespace

void Install()
{
    struct sigaction action = {};
    action.sa_handler = &RecordSignal;
    sigemptyset(&action.sa_mask);
    // The next one takes the default action: a run that does not come to an end is still ended.
    action.sa_flags = SA_RESETHAND;
    for (const int signal : {SIGINT, SIGTERM})
        sigaction(signal, &action, nullptr);
}

int Received()
{
    return s_Received;
}

void Reset()
{
    s_Received = 0;
}

std::string_view Name(const int i_Signal)
{
    switch (i_Signal)
    {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    default:
        return "a signal";
    }
}

} // namespace Lumo::Engine::StopSignals
