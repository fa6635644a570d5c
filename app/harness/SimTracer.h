#pragma once
// Listens to everything a headless run traces and hands each line to a sink as it happens: the
// game manager's events and pre-callbacks, each level build (level, world, slot, template, gift,
// boss), the analytics events, the changes of both game states, every hit, volley and change of
// the player's run state, the time-scale changes, every character and target death and every
// write of a stored key (with the value it replaced). It subscribes when made and unsubscribes
// when it ends; make it before the scene boots so that the start-up is traced too.

#include "app/harness/AdsTracer.h"
#include "app/harness/FeedbackTracer.h"
#include "app/harness/ProgressionTracer.h"
#include "app/harness/SimTrace.h"
#include "app/harness/SlotTracer.h"
#include "engine/prefs/PrefValue.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Lumo::App::Sim
{

class SimTracer
{
public:
    using Sink = std::function<void(const SimTraceLine&)>;

    explicit SimTracer(Sink i_Sink);
    SimTracer(const SimTracer&) = delete;
    SimTracer& operator=(const SimTracer&) = delete;
    ~SimTracer();

    // Adds a line of the given kind at the current frame and game time.
    void Emit(SimTraceLine i_Line) const;
    // What the store held when it was opened, so that the first write of a key shows its old value.
    void RememberStored(const std::vector<Engine::PrefEntry>& i_Entries);

private:
    void subscribeEvents();
    void subscribeStates();
    void subscribeLevels();
    void subscribeCombat();
    void subscribePlayer();
    void subscribeTimeScale();
    void subscribeInterface();
    void subscribeDeaths();
    void subscribeStore();
    void unsubscribe();

    Sink m_Sink;
    AdsTracer m_AdsTracer{*this};
    std::map<std::string, Engine::PrefValue, std::less<>> m_Stored;
    FeedbackTracer m_Feedback{[this](SimTraceLine i_Line) { Emit(std::move(i_Line)); }};
    ProgressionTracer m_Progression{[this](SimTraceLine i_Line) { Emit(std::move(i_Line)); }};
    SlotTracer m_SlotTracer{*this};
};

} // namespace Lumo::App::Sim
