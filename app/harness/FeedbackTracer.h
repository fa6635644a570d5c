#pragma once
// The trace lines of the player's feedback: every sound effect started (its name and the index of
// the pooled source it plays on) and every haptic pattern played (its kind). Owned by SimTracer,
// which hands it its Emit; subscribes when made and unsubscribes when it ends.

#include "app/harness/SimTrace.h"

#include <functional>

namespace Lumo::App::Sim
{

class FeedbackTracer
{
public:
    using Emit = std::function<void(SimTraceLine)>;

    explicit FeedbackTracer(Emit i_Emit);
    FeedbackTracer(const FeedbackTracer&) = delete;
    FeedbackTracer& operator=(const FeedbackTracer&) = delete;
    ~FeedbackTracer();

private:
    Emit m_Emit;
};

} // namespace Lumo::App::Sim
