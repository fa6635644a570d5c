/*
 * Turns listener calls from the game, the analytics and the preferences into SimTraceLine values
 * and passes each one through Emit, which stamps it and calls the sink. The constructor runs the
 * four subscribe methods, and each of them adds lambdas that capture this, with the tracer's own
 * address as the owner key. The listener lists are static and outlive the tracer, so the
 * destructor takes the lambdas out again by the same key. A list added to a subscribe method
 * therefore also needs its RemoveAll in unsubscribe.
 */
#include "app/sim/SimTracer.h"

#include "engine/assets/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/analytics/AnalyticsManagerBase.h"
#include "framework/core/GameManagerBase.h"
#include "framework/core/Prefs.h"
#include "game/characters/CharacterBase.h"
#include "game/managers/GameManager.h"
#include "game/managers/LevelSpawner.h"
#include "game/objects/Gem.h"
#include "game/objects/TargetBase.h"

#include <fmt/format.h>
#include <utility>

namespace Lumo::App::Sim
{

using Game::Characters::CharacterBase;
using Game::Managers::GameManager;
using Game::Managers::LevelSpawner;
using Game::Objects::TargetBase;
using OrvaneSDKSlim::GameManagerV1::eGameState;
using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

namespace
{
// Falls back to the decimal number when the enum's table has no entry for the value, so a state
// line always has text on both sides: a value of 7 without an entry reads "7".
template <typename Enum> std::string NameOf(const Enum i_Value)
{
    const Engine::EnumNames::Entry* const entry =
        Engine::EnumNamesOf<Enum>().Find(static_cast<std::int64_t>(i_Value));
    return entry != nullptr ? std::string(entry->Name)
                            : fmt::format("{}", static_cast<std::int64_t>(i_Value));
}

// The views point at string literals, so they stay valid after the call. A value outside the three
// enumerators leaves the switch and answers "Enemy".
std::string_view CharacterTypeName(const CharacterBase::eTypeCharacter i_Type)
{
    switch (i_Type)
    {
    case CharacterBase::eTypeCharacter::Player:
        return "Player";
    case CharacterBase::eTypeCharacter::Enemy:
        return "Enemy";
    case CharacterBase::eTypeCharacter::Neutral:
        return "Neutral";
    }
    return "Enemy";
}
} // namespace

// The sink is stored before the first subscription, so a listener called from then on finds it in
// place. It must hold a callable: an empty std::function is accepted here, but throws
// std::bad_function_call at the first Emit.
SimTracer::SimTracer(Sink i_Sink) : m_Sink(std::move(i_Sink))
{
    subscribeEvents();
    subscribeStates();
    subscribeDeaths();
    subscribeStore();
}

SimTracer::~SimTracer()
{
    // The listeners hold a raw pointer to this tracer; one left behind would call into a destroyed
    // object at the next event.
    unsubscribe();
}

void SimTracer::Emit(SimTraceLine i_Line) const
{
    // Stamps the by-value copy, overwriting any frame or time the caller set. The sink then runs
    // inside the event call being traced, so the sink's duration delays the code that raised the
    // event.
    i_Line.Frame = Engine::Time::FrameCount();
    i_Line.Time = Engine::Time::GameTime();
    m_Sink(i_Line);
}

void SimTracer::subscribeEvents()
{
    // The stored lambda owns its name and has its own copy of the pointer, because traceEvent and
    // its parameter are gone once this method returns, while the listener lives on. This helper
    // fits only events without arguments; the others are added by hand.
    const auto traceEvent = [this](Engine::Event<>& io_Event, std::string i_Name)
    { io_Event.Add(this, [this, name = std::move(i_Name)] { Emit(SimTraceLine::Event(name)); }); };
    traceEvent(GameManagerBase::OnLevelLoaded, "OnLevelLoaded");
    traceEvent(GameManagerBase::OnLevelStarted, "OnLevelStarted");
    traceEvent(GameManagerBase::OnLevelCompleted, "OnLevelCompleted");
    traceEvent(GameManagerBase::OnLevelFailed, "OnLevelFailed");
    traceEvent(GameManagerBase::OnLevelFailedNoContinue, "OnLevelFailedNoContinue");
    traceEvent(GameManagerBase::OnLevelContinue, "OnLevelContinue");
    traceEvent(GameManagerBase::OnGameReset, "OnGameReset");
    traceEvent(GameManagerBase::OnLevelReset, "OnLevelReset");
    traceEvent(GameManagerBase::OnGamePause, "OnGamePause");
    traceEvent(GameManagerBase::OnGameUnPause, "OnGameUnPause");
    traceEvent(GameManager::PreLevelCompletedListeners, "PreLevelCompletedListeners");
    traceEvent(GameManager::PreLevelFailedNoContinueListeners, "PreLevelFailedNoContinueListeners");
    traceEvent(LevelSpawner::InitCompletedListeners, "InitCompletedListeners");
    // The float argument is left out of the trace, so two events with the same name and different
    // values give lines that differ only in their stamp.
    OrvaneSDKSlim::AnalyticsManagerBase::GameAnalyticsEventListeners.Add(
        this, [this](const std::string& i_Name, float)
        { Emit(SimTraceLine::Event("GameAnalyticsEvent", i_Name)); });
}

void SimTracer::subscribeStates()
{
    // The old state goes before the new one. Both state machines share the State line kind, and
    // the label tells them apart.
    GameManagerBase::GameStateChangedListeners.Add(
        this, [this](const eGameState i_From, const eGameState i_To)
        { Emit(SimTraceLine::State("GameState", NameOf(i_From), NameOf(i_To))); });
    GameManager::ExtraGameStateChangedListeners.Add(
        this, [this](const GameManager::eExtraGameState i_From, const GameManager::eExtraGameState i_To)
        { Emit(SimTraceLine::State("ExtraGameState", NameOf(i_From), NameOf(i_To))); });
}

void SimTracer::subscribeDeaths()
{
    CharacterBase::DieListeners.Add(
        this,
        [this](CharacterBase& i_Victim, const CharacterBase::DamageData&)
        {
            // An enemy named "Guard" gives the name "Guard" and the detail "character Enemy",
            // whereas a target's detail is plain "target". The damage data is not traced.
            Emit(SimTraceLine::Death(
                i_Victim.GetGameObject().Name(),
                fmt::format("character {}", CharacterTypeName(i_Victim.TypeCharacter()))));
        });
    TargetBase::DieListeners.Add(this, [this](TargetBase& i_Target, const TargetBase::DamageData&)
                                 { Emit(SimTraceLine::Death(i_Target.GetGameObject().Name(), "target")); });
    // Nothing credits gems yet; the trace is where pick-ups show.
    Game::Objects::Gem::PickupListeners.Add(
        this,
        [this](Game::Objects::Gem& i_Gem) {
            // A gem named "Ruby" with a count of 3 is traced as "Ruby x3".
            Emit(SimTraceLine::Event("Pickup",
                                     fmt::format("{} x{}", i_Gem.GetGameObject().Name(), i_Gem.Count())));
        });
}

void SimTracer::subscribeStore()
{
    OrvaneSDKSlim::Prefs::KeyWrittenListeners.Add(
        this, [this](const std::string& i_Key, const Engine::PrefValue& i_Value)
        { Emit(SimTraceLine::Store(i_Key, i_Value)); });
    OrvaneSDKSlim::Prefs::KeyDeletedListeners.Add(this, [this](const std::string& i_Key)
                                                  { Emit(SimTraceLine::Deleted(i_Key)); });
}

void SimTracer::unsubscribe()
{
    // These thirteen events share the type Event<>, so one loop of pointers can clear them; the
    // list must match the traceEvent calls in subscribeEvents.
    for (Engine::Event<>* const event :
         {&GameManagerBase::OnLevelLoaded, &GameManagerBase::OnLevelStarted,
          &GameManagerBase::OnLevelCompleted, &GameManagerBase::OnLevelFailed,
          &GameManagerBase::OnLevelFailedNoContinue, &GameManagerBase::OnLevelContinue,
          &GameManagerBase::OnGameReset, &GameManagerBase::OnLevelReset, &GameManagerBase::OnGamePause,
          &GameManagerBase::OnGameUnPause, &GameManager::PreLevelCompletedListeners,
          &GameManager::PreLevelFailedNoContinueListeners, &LevelSpawner::InitCompletedListeners})
        event->RemoveAll(this);
    // The remaining lists carry arguments and have differing types, so each needs a call of its
    // own.
    OrvaneSDKSlim::AnalyticsManagerBase::GameAnalyticsEventListeners.RemoveAll(this);
    GameManagerBase::GameStateChangedListeners.RemoveAll(this);
    GameManager::ExtraGameStateChangedListeners.RemoveAll(this);
    CharacterBase::DieListeners.RemoveAll(this);
    TargetBase::DieListeners.RemoveAll(this);
    Game::Objects::Gem::PickupListeners.RemoveAll(this);
    OrvaneSDKSlim::Prefs::KeyWrittenListeners.RemoveAll(this);
    OrvaneSDKSlim::Prefs::KeyDeletedListeners.RemoveAll(this);
}

} // namespace Lumo::App::Sim
