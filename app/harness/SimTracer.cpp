/*
 * Turns the game's static events into trace lines. The constructor registers listeners under this
 * object's address; each listener reads what it needs at the moment of the call, builds a
 * SimTraceLine and passes it to Emit, which stamps it and calls the sink at once. The store
 * listeners also share m_Stored, the last known value of each key, to show what a write replaced.
 * The destructor removes the listeners again, so each event subscribed to here needs its
 * counterpart in unsubscribe.
 */
#include "app/harness/SimTracer.h"

#include "app/harness/AnalyticsTracer.h"
#include "app/harness/RemoteConfigTracer.h"
#include "engine/assets/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/core/GameManagerBase.h"
#include "framework/core/Prefs.h"
#include "framework/ui/buttons/ExtendedButton.h"
#include "framework/ui/menus/MenuManagerBase.h"
#include "framework/ui/menus/MenuScreenBase.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/CharacterDoubleGun.h"
#include "game/characters/CharacterPlayer.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelData.h"
#include "game/managers/CoinManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/LevelSpawner.h"
#include "game/managers/TimeScaleManager.h"
#include "game/objects/BulletCharacter.h"
#include "game/objects/Gem.h"
#include "game/objects/TargetBase.h"
#include "game/objects/WeaponBase.h"

#include <fmt/format.h>
#include <utility>

namespace Lumo::App::Sim
{

using Game::Characters::CharacterBase;
using Game::Characters::CharacterDoubleGun;
using Game::Characters::CharacterPlayer;
using Game::Managers::GameManager;
using Game::Managers::LevelSpawner;
using Game::Managers::TimeScaleManager;
using Game::Objects::TargetBase;
using OrvaneSDKSlim::GameManagerV1::eGameState;
using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

namespace
{
// Looks the value up in the engine's name table for the enum. A value without an entry is printed
// as its number, so a state 7 missing from the table shows as "7" and the line is still emitted.
template <typename Enum> std::string NameOf(const Enum i_Value)
{
    const Engine::EnumNames::Entry* const entry =
        Engine::EnumNamesOf<Enum>().Find(static_cast<std::int64_t>(i_Value));
    return entry != nullptr ? std::string(entry->Name)
                            : fmt::format("{}", static_cast<std::int64_t>(i_Value));
}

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

// A null component gives an empty name. DamageText prints that as "nobody", while the JSON fields
// keep the empty string.
std::string NameOrNone(const Engine::Component* const i_Component)
{
    return i_Component != nullptr ? i_Component->GetGameObject().Name() : std::string();
}

// Who dealt a character's damage: the character, else the barrel whose blast it was.
std::string SourceOf(const CharacterBase::DamageData& i_Data)
{
    if (const CharacterBase* const character = i_Data.Character.Get())
        return NameOrNone(character);
    // With neither a character nor a barrel the result is empty, which stands for damage without a
    // known source.
    return NameOrNone(i_Data.Barrel.Get());
}

// Gives "1 from Player, headshot", or "2 from nobody" when the source is empty.
std::string DamageText(const int i_Amount, const std::string& i_Source, const bool i_Headshot)
{
    return fmt::format("{} from {}{}", i_Amount, i_Source.empty() ? "nobody" : i_Source,
                       i_Headshot ? ", headshot" : "");
}

// The count is written twice, as text with its plural ("1 bullet", "2 bullets") and as an integer
// field for JSON.
SimTraceLine VolleyLine(const std::string& i_Shooter, const int i_Bullets)
{
    return SimTraceLine::Fact(SimTraceKind::Volley, i_Shooter,
                              fmt::format("{} bullet{}", i_Bullets, i_Bullets == 1 ? "" : "s"),
                              {{"bullets", std::int64_t{i_Bullets}}});
}
} // namespace

// The members, m_Sink first, are all built before this body runs, so a listener called during the
// subscriptions finds them ready. The listeners hold this object's address, so it must stay where
// it was made; the deleted copy operations also rule out moving it. The sink must be callable, as
// an empty std::function throws when Emit calls it.
SimTracer::SimTracer(Sink i_Sink) : m_Sink(std::move(i_Sink))
{
    subscribeEvents();
    subscribeStates();
    subscribeLevels();
    subscribeCombat();
    subscribePlayer();
    subscribeTimeScale();
    subscribeInterface();
    subscribeDeaths();
    subscribeStore();
    TraceRemoteConfig(*this);
}

// The body runs before the members are destroyed, so the listeners are gone before m_Sink and
// m_Stored are.
SimTracer::~SimTracer()
{
    unsubscribe();
}

// Overwrites any Frame and Time already in the line, so callers leave them unset. The sink runs
// inside the event that caused the line and gets a reference to a local; a sink that keeps the
// line must copy it.
void SimTracer::Emit(SimTraceLine i_Line) const
{
    i_Line.Frame = Engine::Time::FrameCount();
    i_Line.Time = Engine::Time::GameTime();
    m_Sink(i_Line);
}

void SimTracer::subscribeEvents()
{
    // Fits events without arguments. The name is moved into the listener, which must own it
    // because it outlives this call.
    const auto traceEvent = [this](Engine::Event<>& io_Event, std::string i_Name)
    { io_Event.Add(this, [this, name = std::move(i_Name)] { Emit(SimTraceLine::Event(name)); }); };
    // These thirteen events are listed again in unsubscribe; an event added here must be added
    // there too, or its listener would keep a pointer to a destroyed tracer.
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
    // Paired with TraceAnalyticsEnd in unsubscribe.
    TraceAnalyticsEvents(*this);
}

void SimTracer::subscribeStates()
{
    // Both state events pass the old state first, unlike the player's event, which passes the new
    // one first.
    GameManagerBase::GameStateChangedListeners.Add(
        this, [this](const eGameState i_From, const eGameState i_To)
        { Emit(SimTraceLine::State("GameState", NameOf(i_From), NameOf(i_To))); });
    GameManager::ExtraGameStateChangedListeners.Add(
        this, [this](const GameManager::eExtraGameState i_From, const GameManager::eExtraGameState i_To)
        { Emit(SimTraceLine::State("ExtraGameState", NameOf(i_From), NameOf(i_To))); });
}

// Emits nothing; it only fills the map that the write listener consults. Call it before the first
// traced write: later on it would replace newer values with those of the entries. If a key occurs
// twice, the last entry wins.
void SimTracer::RememberStored(const std::vector<Engine::PrefEntry>& i_Entries)
{
    for (const Engine::PrefEntry& entry : i_Entries)
        m_Stored.insert_or_assign(entry.Key, entry.Value);
}

// Adds a second listener to InitCompletedListeners, beside the plain event line from
// subscribeEvents. A single RemoveAll in unsubscribe covers both.
void SimTracer::subscribeLevels()
{
    LevelSpawner::InitCompletedListeners.Add(
        this,
        [this]
        {
            Game::Data::GameConfig* const config = Game::Data::GameConfig::Instance();
            // Without a config there is nothing to describe, so the level line is left out; the
            // plain event line does not depend on this.
            if (config == nullptr)
                return;
            Game::Data::WorldsData& worlds = config->WorldsData;
            const std::int32_t level = Game::Data::LevelData::Level();
            const std::int32_t world = worlds.WorldIndex();
            // The slot is the level's offset from the first level of its world: level 12 in a
            // world that starts at 10 is slot 2.
            const std::int32_t slot = level - worlds.WorldLevelStart();
            const Game::Data::LevelObjectData* const data = worlds.CurrentLevel();
            // A level without data counts as no gift.
            const bool gift = data != nullptr && data->IsGift;
            const bool boss = worlds.IsBossLevel();
            const auto* const levelTemplate = config->LevelData.GetLevel();
            // Stays empty when there is no template. The path is both the line's name and its
            // "template" field, so it is copied into each, not moved.
            std::string path = levelTemplate != nullptr ? levelTemplate->Path() : std::string();
            // Gives for example "level 12, world 1, slot 2, boss"; the gift and boss marks appear
            // only when set.
            std::string text = fmt::format("level {}, world {}, slot {}{}{}", level, world, slot,
                                           gift ? ", gift" : "", boss ? ", boss" : "");
            // Each value is given in the exact type of one of the field variant's alternatives, so
            // the choice between integer, number, flag and text never rests on an implicit
            // conversion.
            Emit(SimTraceLine::Fact(SimTraceKind::Level, path, std::move(text),
                                    {{"level", std::int64_t{level}},
                                     {"world", std::int64_t{world}},
                                     {"slot", std::int64_t{slot}},
                                     {"template", path},
                                     {"gift", gift},
                                     {"boss", boss}}));
        });
}

// Hits on characters and on targets both become Damage lines with the same four fields; "victim"
// tells them apart. Volleys come from two events, which must not both report the same shot.
void SimTracer::subscribeCombat()
{
    CharacterBase::DamageListeners.Add(
        this,
        [this](const CharacterBase::DamageData& i_Data, CharacterBase& i_Victim, const int i_Amount)
        {
            std::string source = SourceOf(i_Data);
            // The text must be built before the source is moved into the fields below.
            std::string text = DamageText(i_Amount, source, i_Data.IsHeadshot);
            // The victim kind is wrapped in std::string because under older variant rules a bare
            // literal converts to bool, which would print as true.
            Emit(SimTraceLine::Fact(SimTraceKind::Damage, i_Victim.GetGameObject().Name(), std::move(text),
                                    {{"victim", std::string("character")},
                                     {"source", std::move(source)},
                                     {"amount", std::int64_t{i_Amount}},
                                     {"headshot", i_Data.IsHeadshot}}));
        });
    TargetBase::DamageListeners.Add(
        this,
        [this](TargetBase& i_Target, const TargetBase::DamageData& i_Data, const int i_Amount)
        {
            // Targets learn the shooter through the bullet. The cast gives null both for no bullet
            // and for a bullet of another class, and the source then stays empty.
            const auto* const bullet =
                dynamic_cast<const Game::Objects::BulletCharacter*>(i_Data.Bullet.Get());
            std::string source = NameOrNone(bullet != nullptr ? bullet->CharacterKiller() : nullptr);
            // Target hits are always reported without a headshot, in the text and in the field.
            std::string text = DamageText(i_Amount, source, false);
            Emit(SimTraceLine::Fact(SimTraceKind::Damage, i_Target.GetGameObject().Name(), std::move(text),
                                    {{"victim", std::string("target")},
                                     {"source", std::move(source)},
                                     {"amount", std::int64_t{i_Amount}},
                                     {"headshot", false}}));
        });
    // The two-gun characters announce whole volleys; every other gun fires one bullet a shot.
    CharacterDoubleGun::VolleyListeners.Add(this,
                                            [this](CharacterDoubleGun& i_Shooter, const int i_Bullets) {
                                                Emit(VolleyLine(i_Shooter.GetGameObject().Name(), i_Bullets));
                                            });
    Game::Objects::WeaponBase::ShootListeners.Add(
        this,
        [this](Game::Objects::WeaponBase& i_Weapon, CharacterBase* const i_Shooter,
               Game::Objects::BulletCharacter&)
        {
            // A two-gun character's shots are already counted by the volley listener above and
            // would appear twice. A null shooter gives null here too and goes on to the next line.
            if (dynamic_cast<const CharacterDoubleGun*>(i_Shooter) != nullptr)
                return;
            // A weapon fired without a shooter is traced under its own object's name.
            Emit(VolleyLine(i_Shooter != nullptr ? NameOrNone(i_Shooter) : NameOrNone(&i_Weapon), 1));
        });
}

void SimTracer::subscribePlayer()
{
    CharacterPlayer::StateUpdatedListeners.Add(
        this,
        [this](CharacterPlayer& i_Player, const CharacterPlayer::eState i_New,
               const CharacterPlayer::eState i_Old)
        {
            // The event can arrive with the state unchanged; such a call is no transition and
            // leaves no line.
            if (i_New == i_Old)
                return;
            // Both indices are static and describe the path at the moment of the change, so they
            // are read here, inside the listener.
            const std::int32_t point = CharacterPlayer::PathPointIndex();
            const std::int32_t control = CharacterPlayer::LastContolPointIndex();
            SimTraceLine line = SimTraceLine::Fact(
                SimTraceKind::Player, i_Player.GetGameObject().Name(),
                fmt::format("{} -> {} at path point {}, control point {}", NameOf(i_Old), NameOf(i_New),
                            point, control),
                {{"pathPoint", std::int64_t{point}}, {"controlPoint", std::int64_t{control}}});
            // Fact leaves From and To empty, but the JSON form of a Player line prints them ahead
            // of the fields, so they are filled in before the line is emitted.
            line.From = NameOf(i_Old);
            line.To = NameOf(i_New);
            Emit(std::move(line));
        });
}

// A gradual change gives two lines, one when it starts with its target and rate, and one when the
// scale is reached.
void SimTracer::subscribeTimeScale()
{
    // A change made at once is one fact: it shows when it is reached.
    TimeScaleManager::ChangeStartedListeners.Add(
        this,
        [this](const float i_Target, const float i_Rate)
        {
            // A rate of exactly zero marks a change made at once, which the listener below
            // reports. Any other rate, however small, is traced as a start.
            if (i_Rate == 0.0f)
                return;
            // The text formats the floats themselves, giving "-> 0.3 at 2/s". The fields widen
            // them to double, so the JSON shows 0.3f as 0.30000001192092896; compare with a
            // tolerance.
            Emit(SimTraceLine::Fact(SimTraceKind::TimeScale, "TimeScale",
                                    fmt::format("-> {} at {}/s", i_Target, i_Rate),
                                    {{"to", double{i_Target}}, {"rate", double{i_Rate}}}));
        });
    TimeScaleManager::ChangeReachedListeners.Add(
        this,
        [this](const float i_Scale, const float i_PhysicsStep)
        {
            // Starts with "=" where a started change has "->", so the two are easy to tell apart
            // in the text. In JSON the difference is "scale" and "physicsStep" against "to" and
            // "rate".
            Emit(SimTraceLine::Fact(SimTraceKind::TimeScale, "TimeScale",
                                    fmt::format("= {}, physics step {}", i_Scale, i_PhysicsStep),
                                    {{"scale", double{i_Scale}}, {"physicsStep", double{i_PhysicsStep}}}));
        });
}

void SimTracer::subscribeInterface()
{
    using OrvaneSDKSlim::MenuManagerV1::MenuManagerBase;
    using OrvaneSDKSlim::MenuManagerV1::MenuScreenBase;
    // Captures nothing and is copied into both listeners, since they are called long after this
    // local is gone. The change word serves as the text and as the "change" field.
    const auto screenLine = [](const MenuScreenBase& i_Screen, const char* i_Change)
    {
        return SimTraceLine::Fact(SimTraceKind::Screen, i_Screen.GetGameObject().Name(), i_Change,
                                  {{"change", std::string(i_Change)}});
    };
    MenuManagerBase::ScreenOpenedListeners.Add(this, [this, screenLine](const MenuScreenBase& i_Screen)
                                               { Emit(screenLine(i_Screen, "opened")); });
    MenuManagerBase::ScreenClosedListeners.Add(this, [this, screenLine](const MenuScreenBase& i_Screen)
                                               { Emit(screenLine(i_Screen, "closed")); });
    // Has no fields, so the JSON line says no more than the kind and the button's object name;
    // "clicked" appears in the text form alone.
    OrvaneSDKSlim::ExtendedButton::ClickListeners.Add(
        this, [this](const OrvaneSDKSlim::ExtendedButton& i_Button)
        { Emit(SimTraceLine::Fact(SimTraceKind::Click, i_Button.GetGameObject().Name(), "clicked", {})); });
}

// Covers deaths, and also gem pickups and wallet changes, which are traced as plain events with
// their data in the detail text.
void SimTracer::subscribeDeaths()
{
    // Records who died and of which type, giving "Enemy 1 (character Enemy)". The damage is
    // ignored, since the Damage line already names the source.
    CharacterBase::DieListeners.Add(
        this,
        [this](CharacterBase& i_Victim, const CharacterBase::DamageData&)
        {
            Emit(SimTraceLine::Death(
                i_Victim.GetGameObject().Name(),
                fmt::format("character {}", CharacterTypeName(i_Victim.TypeCharacter()))));
        });
    TargetBase::DieListeners.Add(this, [this](TargetBase& i_Target, const TargetBase::DamageData&)
                                 { Emit(SimTraceLine::Death(i_Target.GetGameObject().Name(), "target")); });
    Game::Objects::Gem::PickupListeners.Add(
        this,
        [this](Game::Objects::Gem& i_Gem) {
            Emit(SimTraceLine::Event("Pickup",
                                     fmt::format("{} x{}", i_Gem.GetGameObject().Name(), i_Gem.Count())));
        });
    // Every change of the wallet: the amount (negative for a purchase) and the new balance.
    Game::Managers::CoinManager::CoinPickUpListeners.Add(
        this,
        [this](std::int32_t i_CoinCount, std::int32_t i_CoinAdd)
        {
            // A call that adds nothing changes no balance and is skipped. The plus in the format
            // prints the sign both ways: 5 gives "Credit +5 coins, balance 25" and -20 gives
            // "Spend -20 coins, balance 5".
            if (i_CoinAdd != 0)
                Emit(SimTraceLine::Event(i_CoinAdd > 0 ? "Credit" : "Spend",
                                         fmt::format("{:+} coins, balance {}", i_CoinAdd, i_CoinCount)));
        });
}

// Keeps m_Stored in step with the writes and deletions it hears, so each write can show the value
// before it. Writing the same value again is still traced, as "2 -> 2".
void SimTracer::subscribeStore()
{
    OrvaneSDKSlim::Prefs::KeyWrittenListeners.Add(
        this,
        [this](const std::string& i_Key, const Engine::PrefValue& i_Value)
        {
            std::optional<Engine::PrefValue> old;
            // The old value must be copied out before the map is updated on the next step;
            // otherwise every write would show the new value as the old one. A key not in the map
            // leaves it empty, and the line shows no old value.
            if (const auto known = m_Stored.find(i_Key); known != m_Stored.end())
                old = known->second;
            m_Stored.insert_or_assign(i_Key, i_Value);
            Emit(SimTraceLine::Store(i_Key, i_Value, std::move(old)));
        });
    OrvaneSDKSlim::Prefs::KeyDeletedListeners.Add(this,
                                                  [this](const std::string& i_Key)
                                                  {
                                                      // Forgetting the key makes a later write show as a
                                                      // first one, without the deleted value.
                                                      m_Stored.erase(i_Key);
                                                      Emit(SimTraceLine::Deleted(i_Key));
                                                  });
}

// Mirrors the subscribe methods and must be extended with them. Removal goes by this object's
// address, so listeners that others added to the same events stay in place.
void SimTracer::unsubscribe()
{
    // The argument-free events share one type and can be removed in a loop; the others differ in
    // their parameters and need a line each.
    for (Engine::Event<>* const event :
         {&GameManagerBase::OnLevelLoaded, &GameManagerBase::OnLevelStarted,
          &GameManagerBase::OnLevelCompleted, &GameManagerBase::OnLevelFailed,
          &GameManagerBase::OnLevelFailedNoContinue, &GameManagerBase::OnLevelContinue,
          &GameManagerBase::OnGameReset, &GameManagerBase::OnLevelReset, &GameManagerBase::OnGamePause,
          &GameManagerBase::OnGameUnPause, &GameManager::PreLevelCompletedListeners,
          &GameManager::PreLevelFailedNoContinueListeners, &LevelSpawner::InitCompletedListeners})
        event->RemoveAll(this);
    TraceAnalyticsEnd(*this);
    GameManagerBase::GameStateChangedListeners.RemoveAll(this);
    GameManager::ExtraGameStateChangedListeners.RemoveAll(this);
    CharacterBase::DieListeners.RemoveAll(this);
    TargetBase::DieListeners.RemoveAll(this);
    CharacterBase::DamageListeners.RemoveAll(this);
    TargetBase::DamageListeners.RemoveAll(this);
    CharacterDoubleGun::VolleyListeners.RemoveAll(this);
    Game::Objects::WeaponBase::ShootListeners.RemoveAll(this);
    CharacterPlayer::StateUpdatedListeners.RemoveAll(this);
    TimeScaleManager::ChangeStartedListeners.RemoveAll(this);
    TimeScaleManager::ChangeReachedListeners.RemoveAll(this);
    OrvaneSDKSlim::MenuManagerV1::MenuManagerBase::ScreenOpenedListeners.RemoveAll(this);
    OrvaneSDKSlim::MenuManagerV1::MenuManagerBase::ScreenClosedListeners.RemoveAll(this);
    OrvaneSDKSlim::ExtendedButton::ClickListeners.RemoveAll(this);
    Game::Objects::Gem::PickupListeners.RemoveAll(this);
    Game::Managers::CoinManager::CoinPickUpListeners.RemoveAll(this);
    OrvaneSDKSlim::Prefs::KeyWrittenListeners.RemoveAll(this);
    OrvaneSDKSlim::Prefs::KeyDeletedListeners.RemoveAll(this);
    // Undoes the TraceRemoteConfig call made at the end of the constructor.
    UntraceRemoteConfig(*this);
}

} // namespace Lumo::App::Sim
