#pragma once
// What the ads do, as one-line facts for tools: the facade, the interstitial pacing and the
// adapters report every request, load, show, close, reward and failure and every pacing decision
// here, on the main thread. The headless trace listens; nothing in the game does.

#include "engine/core/Event.h"

#include <string>

namespace OrvaneSDKSlim
{

struct AdsActivity
{
    // "request", "load", "loaded", "load-failed", "show", "shown", "close", "reward", "fail",
    // "pacing", "start", "init", "banner".
    std::string Action;
    // What it concerns: the ad type, the placement, the result or the error.
    std::string Detail;
};

class AdsActivityLog
{
public:
    static inline Lumo::Engine::Event<const AdsActivity&> Listeners;

    static void Report(std::string i_Action, std::string i_Detail)
    {
        if (Listeners.Count() == 0)
            return;
        Listeners.Invoke(AdsActivity{std::move(i_Action), std::move(i_Detail)});
    }
};

} // namespace OrvaneSDKSlim
