/*
 * Boots one run of the game and advances it frame by frame. Boot constructs the session and calls
 * start, which fills Parts step by step; the first step that fails leaves a sentence in o_Problem,
 * and destroying the half-started session undoes what was done. RunFrame then plays the due script
 * actions, advances the engine by one frame and checks for a level that could not be built. Much
 * of what start sets is process-wide, so Restorer saves the caller's values beforehand, and the
 * member order of Parts decides when they come back.
 */
#include "app/harness/SimSession.h"

#include "app/harness/AudioFileOutput.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/platform/StopSignals.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/FontLibrary.h"
#include "framework/ads/AdsManagerBase.h"
#include "framework/analytics/RemoteSettingsManager.h"
#include "framework/core/Application.h"
#include "game/GameTypes.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelData.h"
#include "game/managers/LevelObject.h"
#include "game/managers/LevelSpawner.h"
#include "game/managers/SlotMachineManager.h"

#include <fmt/format.h>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace Lumo::App::Sim
{

namespace fs = std::filesystem;

// The virtual calendar's first moment, 2026-01-01 00:00 UTC in milliseconds since the Unix epoch.
constexpr std::int64_t k_VirtualCalendarStartMs = 1'767'225'600'000;

namespace
{
// Puts back the log switch, the main asset database and the dummy-ads override of the caller.
class Restorer
{
public:
    // Reads the caller's values at construction, so it has to be built before start changes any of
    // them; Parts does this inside the session's constructor.
    Restorer()
        : m_LogEnabled(Engine::Log::IsEnabled()), m_MainAssets(Engine::AssetDatabase::Main()),
          m_DummyAdsForced(OrvaneSDKSlim::AdsManagerBase::IsDummyAdsForced()),
          m_RemoteConfig(OrvaneSDKSlim::RemoteSettingsManager::FetchSourceOverride()),
          m_AdNetwork(OrvaneSDKSlim::LocalAdNetworkOverride())
    {
    }
    // A copy would put the same values back a second time, possibly over newer ones.
    Restorer(const Restorer&) = delete;
    Restorer& operator=(const Restorer&) = delete;
    ~Restorer()
    {
        OrvaneSDKSlim::AdsManagerBase::SetDummyAdsForced(m_DummyAdsForced);
        OrvaneSDKSlim::RemoteSettingsManager::SetFetchSourceOverride(m_RemoteConfig);
        OrvaneSDKSlim::SetLocalAdNetworkOverride(m_AdNetwork);
        // Parts declares its database before the Restorer, so the run's own database still exists
        // here and the main pointer is moved off it before it is destroyed.
        Engine::AssetDatabase::SetMain(m_MainAssets);
        Engine::Log::SetEnabled(m_LogEnabled);
    }

private:
    bool m_LogEnabled;
    Engine::AssetDatabase* m_MainAssets;
    bool m_DummyAdsForced;
    std::string m_RemoteConfig;
    std::optional<OrvaneSDKSlim::LocalAdNetworkSettings> m_AdNetwork;
};

// "FILE: PATH: MESSAGE" of the first problem met, and how many there were.
std::string ProblemsOf(const Engine::AssetDatabase& i_Assets)
{
    // With three problems the text is the first one followed by "(and 2 more; ...)"; with one the
    // bracket is left out. The closing full stop is added here, so callers put the result at the
    // end of their sentence without one.
    const std::vector<Engine::AssetProblem>& problems = i_Assets.Problems();
    if (problems.empty())
        return "no problem was reported.";
    std::string text = problems.front().ToString();
    if (problems.size() > 1)
        text += fmt::format(" (and {} more; 'lumo validate' lists them all)", problems.size() - 1);
    return text + ".";
}
} // namespace

// In the order they are made; they end in the opposite order, the application session first.
struct SimSession::Parts
{
    // Closed last, once nothing plays any more.
    std::unique_ptr<AudioFileOutput> Audio;
    // Declared before the database that reads from its folder, so it outlives that database.
    std::optional<LevelFileOverlay> Overlay;
    std::unique_ptr<Engine::AssetDatabase> Assets;
    // Sits between the database and the running parts: the application, runtime and store end
    // under the run's own settings, and only then do the caller's return.
    Restorer Restore;
    // Held while the store is open: released after it closes.
    std::optional<Engine::DataFolderLock> Lock;
    std::unique_ptr<Engine::PreferencesStore> Store;
    std::unique_ptr<Engine::EngineRuntime> Runtime;
    // Given the runtime's scene and a plain pointer to the store, so it has to end before both of
    // them.
    std::unique_ptr<OrvaneSDKSlim::Application::Session> Application;
};

// An empty sink is replaced by one that does nothing, so the tracer has something to call. The
// script player receives the tracer's raw pointer, which works because m_Tracer is declared before
// m_Script.
SimSession::SimSession(SimScript i_Script, SimTracer::Sink i_Trace, const float i_FrameTime)
    : m_Parts(std::make_unique<Parts>()),
      m_Tracer(std::make_unique<SimTracer>(i_Trace ? std::move(i_Trace) : [](const SimTraceLine&) {})),
      m_Script(std::move(i_Script), m_Tracer.get()), m_FrameTime(i_FrameTime)
{
}

SimSession::~SimSession()
{
    // The listener list is static and its entry captures this session, so the entry must go before
    // the members do. It also runs for a session whose start failed.
    Game::Managers::LevelSpawner::BuildFailedListeners.RemoveAll(this);
}

std::unique_ptr<SimSession> SimSession::Boot(SimSetup i_Setup, std::string& o_Problem)
{
    // The constructor is private, so std::make_unique cannot reach it. The script and the trace
    // sink are moved out of the setup here, so start must not read those two fields.
    std::unique_ptr<SimSession> session(
        new SimSession(std::move(i_Setup.Script), std::move(i_Setup.Trace), i_Setup.FrameTime));
    if (!session->start(i_Setup, o_Problem))
        return nullptr;
    return session;
}

namespace
{
// Makes the outside level template every level of the run: the one authored world and the pool
// of generated worlds both hold only it.
bool UseLevelFile(Engine::AssetDatabase& io_Assets, const std::string& i_AssetPath, const fs::path& i_File,
                  Game::Data::GameConfig& io_Config, std::string& o_Problem)
{
    using LevelTemplate = Game::Data::LevelObjectData::LevelTemplate;
    const std::shared_ptr<Engine::Template> level = io_Assets.LoadTemplate(i_AssetPath);
    if (level == nullptr)
    {
        o_Problem =
            fmt::format("the level file '{}' cannot be loaded: {}", i_File.string(), ProblemsOf(io_Assets));
        return false;
    }
    // The template may load as a valid asset and still not be a level; a null prototype is how
    // that shows.
    const LevelTemplate levelTemplate(i_AssetPath, level);
    if (levelTemplate.Prototype() == nullptr)
    {
        o_Problem =
            fmt::format("the level file '{}' has no LevelObject on its root object.", i_File.string());
        return false;
    }
    Game::Data::WorldData world;
    world.SetLevels({Game::Data::LevelObjectData(levelTemplate)});
    // Assigning replaces the authored worlds instead of adding to them. The configuration is
    // changed in place, which has to happen before the scene is instantiated and its managers
    // wake.
    io_Config.WorldsData.Worlds() = {world};
    io_Config.WorldsData.Random().SetLevels({levelTemplate});
    return true;
}
} // namespace

bool SimSession::start(const SimSetup& i_Setup, std::string& o_Problem)
{
    // Comes before anything is instantiated: the scene can only be built from registered component
    // types.
    Game::RegisterGameTypes();
    m_BrokenLevelEndsRun = i_Setup.BrokenLevelEndsRun;
    Game::Managers::LevelSpawner::BuildFailedListeners.Add(this,
                                                           [this](const std::string& i_Sentence)
                                                           {
                                                               // Only the first failure is kept, since later ones
                                                               // may follow from it. RunFrame reads it after the
                                                               // frame, so the listener does not have to stop the
                                                               // engine from inside a level build.
                                                               if (!m_BrokenLevel)
                                                                   m_BrokenLevel = i_Sentence;
                                                           });
    // With an error code, is_directory reports a failed lookup as false instead of throwing.
    std::error_code error;
    if (!fs::is_directory(i_Setup.AssetsFolder, error))
    {
        o_Problem =
            fmt::format("there is no assets folder at '{}'; run from the repository or give --assets DIR.",
                        i_Setup.AssetsFolder.string());
        return false;
    }
    // The game draws with the fonts its assets ship (an overlay folder holds levels, not fonts).
    Engine::Fonts().AddSearchFolder(i_Setup.AssetsFolder / Engine::FontLibrary::AssetsFontFolder);
    fs::path assetsRoot = i_Setup.AssetsFolder;
    if (i_Setup.LevelFile)
    {
        std::optional<LevelFileOverlay> overlay =
            LevelFileOverlay::Create(i_Setup.AssetsFolder, *i_Setup.LevelFile, o_Problem);
        if (!overlay)
            return false;
        m_Parts->Overlay.emplace(std::move(*overlay));
        assetsRoot = m_Parts->Overlay->Folder();
    }

    m_AssetsRoot = assetsRoot;
    m_Parts->Assets = std::make_unique<Engine::AssetDatabase>(assetsRoot);
    Engine::AssetDatabase& assets = *m_Parts->Assets;
    // Problems reach the caller through o_Problem instead, by way of ProblemsOf.
    assets.SetLogsProblems(false);
    // Set before GameConfig::Instance(), which is handed no database and whose load problems are
    // read from this one.
    Engine::AssetDatabase::SetMain(&assets);
    const std::shared_ptr<Engine::Template> scene = assets.LoadTemplate(ScenePath);
    if (scene == nullptr)
    {
        o_Problem = fmt::format("the persistent scene cannot be loaded: {}", ProblemsOf(assets));
        return false;
    }
    Game::Data::GameConfig* const config = Game::Data::GameConfig::Instance();
    if (config == nullptr)
    {
        o_Problem = fmt::format("the root configuration cannot be loaded: {}", ProblemsOf(assets));
        return false;
    }
    if (i_Setup.LevelFile &&
        !UseLevelFile(assets, m_Parts->Overlay->LevelAssetPath(), *i_Setup.LevelFile, *config, o_Problem))
        return false;

    // Taken after the assets have loaded, so a bad assets folder ends the start before the data
    // folder is involved, and before the store opens, so the store is not opened without the lock.
    m_Parts->Lock = Engine::DataFolderLock::Acquire(i_Setup.DataFolder, o_Problem);
    if (!m_Parts->Lock)
        return false;
    try
    {
        m_Parts->Store = std::make_unique<Engine::PreferencesStore>(
            Engine::PreferencesStore::OpenInFolder(i_Setup.DataFolder));
    }
    catch (const std::exception& failure)
    {
        o_Problem = fmt::format("the preferences store in '{}' cannot be opened: {}.",
                                i_Setup.DataFolder.string(), failure.what());
        return false;
    }

    if (i_Setup.AudioFile)
    {
        m_Parts->Audio = AudioFileOutput::Open(*i_Setup.AudioFile, o_Problem);
        if (!m_Parts->Audio)
            return false;
    }
    // Handed over before the application session and the scene exist, so the tracer starts from
    // the entries as they were before the run could change them.
    m_Tracer->RememberStored(m_Parts->Store->Entries());
    OrvaneSDKSlim::AdsManagerBase::SetDummyAdsForced(i_Setup.DummyAds);
    OrvaneSDKSlim::RemoteSettingsManager::SetFetchSourceOverride(i_Setup.RemoteConfig);
    // Without changes the caller's override is left as it is. Otherwise the changes are laid over
    // the current settings, and the combined result is checked before it is installed.
    if (i_Setup.AdNetwork.Any())
    {
        const OrvaneSDKSlim::LocalAdNetworkSettings adNetwork =
            i_Setup.AdNetwork.AppliedTo(OrvaneSDKSlim::CurrentLocalAdNetworkSettings());
        if (const std::string_view problem = adNetwork.Problem(); !problem.empty())
        {
            o_Problem = fmt::format("{}.", problem);
            return false;
        }
        OrvaneSDKSlim::SetLocalAdNetworkOverride(adNetwork);
    }
    // Seeding has to precede the scene's instantiation, so that random numbers drawn while objects
    // wake already follow the seed. The input state is shared by the process and may still hold
    // what an earlier session left.
    Engine::Random::InitState(i_Setup.Seed);
    Engine::Input().Reset();
    m_Parts->Runtime = std::make_unique<Engine::EngineRuntime>();
    Engine::Engine& engine = m_Parts->Runtime->GetEngine();
    m_Parts->Application = std::make_unique<OrvaneSDKSlim::Application::Session>(
        engine.GetScene(), m_Parts->Store.get(), i_Setup.DataFolder);

    if (Engine::Instantiate(*scene, engine.GetScene()) == nullptr)
    {
        o_Problem = fmt::format("the persistent scene '{}' cannot be built: one of its components is not a "
                                "registered type ('lumo validate' names it).",
                                ScenePath);
        return false;
    }
    // Needs the instantiated scene. The clock captures nothing and reads the engine's unscaled
    // time, so 2.5 s into the run it gives the start moment plus 2500 ms.
    if (i_Setup.VirtualCalendar)
        Game::Managers::SlotMachineManager::Instance()->SetClock(
            [] {
                return k_VirtualCalendarStartMs +
                       static_cast<std::int64_t>(Engine::Time::UnscaledTime() * 1000.0);
            });
    if (i_Setup.Level)
    {
        // The managers set the game up for the stored level while they woke; the chosen level needs
        // the new-game set-up (its colour scheme) again, or its first frames show the stored level's.
        Game::Data::LevelData::SetLevel(*i_Setup.Level);
        config->InitNewGame();
    }
    return true;
}

bool SimSession::RunFrame(std::string& o_Problem)
{
    // Passes the fixed frame time whatever the frame really took, which keeps a headless run
    // independent of the machine's speed.
    return RunFrame(m_FrameTime, o_Problem);
}

bool SimSession::RunFrame(const float i_RealDeltaSeconds, std::string& o_Problem)
{
    // Looked at between frames, so a stop request does not cut a frame short.
    if (const int signal = Engine::StopSignals::Received(); signal != 0)
    {
        o_Problem = fmt::format("the run was stopped by {}.", Engine::StopSignals::Name(signal));
        return false;
    }
    // Plays before the frame so that injected input is picked up by this frame's input phase. The
    // clock still shows the time reached by the previous frame, and a script problem means this
    // frame is not run.
    if (std::optional<std::string> problem =
            m_Script.PlayDue(GetScene(), Canvases(), Engine::Time::GameTime()))
    {
        o_Problem = std::move(*problem);
        return false;
    }
    GetEngine().Frame(i_RealDeltaSeconds);
    if (m_Parts->Audio)
        m_Parts->Audio->Pace(Engine::Time::UnscaledTime());
    // A level build can fail during the frame just run, so this comes after it. When broken levels
    // do not end the run, the sentence stays stored and frames go on.
    if (m_BrokenLevel && m_BrokenLevelEndsRun)
    {
        o_Problem = *m_BrokenLevel;
        return false;
    }
    return true;
}

bool SimSession::RunFrames(const std::int64_t i_Count, std::string& o_Problem)
{
    // A count of zero or less runs nothing and returns true.
    for (std::int64_t i = 0; i < i_Count; ++i)
        if (!RunFrame(o_Problem))
            return false;
    return true;
}

Engine::Engine& SimSession::GetEngine()
{
    // The runtime exists only after a successful start; Boot hands out no other session, so
    // callers may use the accessors at once.
    return m_Parts->Runtime->GetEngine();
}

Engine::Scene& SimSession::GetScene()
{
    return GetEngine().GetScene();
}

Engine::PreferencesStore& SimSession::Prefs()
{
    return *m_Parts->Store;
}

Engine::CanvasSystem& SimSession::Canvases()
{
    return m_Parts->Runtime->Canvases();
}

} // namespace Lumo::App::Sim
