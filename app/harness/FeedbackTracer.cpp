/*
 * Turns sound and haptic notifications into trace facts and hands them to the function given at
 * construction. Both listeners are registered under this object's address and capture it, so it
 * must stay alive until its destructor has removed them.
 */
#include "app/harness/FeedbackTracer.h"

#include "engine/assets/EnumNames.h"
#include "framework/audio/HapticManager.h"
#include "framework/audio/SoundManager.h"

#include <cstdint>
#include <fmt/format.h>
#include <string>

namespace Lumo::App::Sim
{

using OrvaneSDKSlim::HapticManager;
using OrvaneSDKSlim::HapticTypes;
using OrvaneSDKSlim::SoundManager;

FeedbackTracer::FeedbackTracer(Emit i_Emit) : m_Emit(std::move(i_Emit))
{
    SoundManager::SoundStartedListeners.Add(
        this,
        [this](SoundManager::eSoundName i_Name, int i_Source)
        {
            m_Emit(SimTraceLine::Fact(SimTraceKind::Sound, std::string(SoundManager::NameOf(i_Name)),
                                      fmt::format("source {}", i_Source),
                                      {{"source", std::int64_t{i_Source}}}));
        });
    // The two flags are left out of the trace, so haptics that differ only in them give equal
    // lines.
    HapticManager::HapticListeners.Add(
        this,
        [this](HapticTypes i_Haptic, bool, bool)
        {
            // A value without a registered name is traced as "?", so the haptic still leaves a
            // line.
            const Engine::EnumNames::Entry* const entry =
                Engine::EnumNamesOf<HapticTypes>().Find(static_cast<std::int64_t>(i_Haptic));
            m_Emit(SimTraceLine::Fact(SimTraceKind::Haptic, entry != nullptr ? std::string(entry->Name) : "?",
                                      "played", {}));
        });
}

FeedbackTracer::~FeedbackTracer()
{
    SoundManager::SoundStartedListeners.RemoveAll(this);
    HapticManager::HapticListeners.RemoveAll(this);
}

} // namespace Lumo::App::Sim
