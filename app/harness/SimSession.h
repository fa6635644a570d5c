#pragma once
// One headless run of the game: the assets, a preferences store in a data folder, the engine with
// its subsystems and physics world, the framework's application session and the persistent scene
// (scenes/main.json) booted in it, with a tracer listening from before the first object wakes.
// Tests drive it frame by frame; `lumo sim` runs it through RunSim.
//
// Only one session may run at a time (the engine's clock, the input state and the framework's
// application are process-wide). Ending a session restores the log switch and the main asset
// database that were in place before it.

#include "app/harness/LevelFileOverlay.h"
#include "app/harness/SimScriptPlayer.h"
#include "app/harness/SimTracer.h"
#include "framework/ads/local/LocalAdNetworkSettings.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Lumo::Engine
{
class AssetDatabase;
class CanvasSystem;
class Engine;
class EngineRuntime;
class PreferencesStore;
class Scene;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{
class Application;
}

namespace Lumo::App::Sim
{

struct SimSetup
{
    std::filesystem::path AssetsFolder = "assets";
    // Where the preferences store lives; created when missing.
    std::filesystem::path DataFolder;
    // Start at this level instead of the highest one reached.
    std::optional<std::int32_t> Level;
    // Play this level template (from outside the assets folder) as every level.
    std::optional<std::filesystem::path> LevelFile;
    std::uint32_t Seed = 1;
    // A rewarded video counts as loaded for the whole session (a development override).
    bool DummyAds = false;
    // The remote configuration document fetched at the start (an address or a file); empty: none.
    std::string RemoteConfig;
    // Changes to the local ad network's configured latency, fill, errors and seed for the session.
    OrvaneSDKSlim::LocalAdNetworkChanges AdNetwork;
    float FrameTime = 1.0f / 60.0f;
    SimScript Script;
    SimTracer::Sink Trace; // may be empty
    // A level that cannot be built ends a headless run with its problem; `lumo play` reports it and
    // plays on with the next level.
    bool BrokenLevelEndsRun = true;
    // Mix the run's sound into this file (raw samples, see AudioFileOutput), the frames paced in
    // real time; silent when empty.
    std::optional<std::filesystem::path> AudioFile;
    // The slot machine's free-pull timer reads a calendar that starts at a fixed moment and follows
    // the run's clock, so headless runs replay exactly; `lumo play` keeps the device's clock.
    bool VirtualCalendar = true;
};

class SimSession
{
public:
    static constexpr std::string_view ScenePath = "scenes/main.json";

    // Nothing (with o_Problem, one sentence) when the run cannot start.
    static std::unique_ptr<SimSession> Boot(SimSetup i_Setup, std::string& o_Problem);
    SimSession(const SimSession&) = delete;
    SimSession& operator=(const SimSession&) = delete;
    ~SimSession();

    // Plays the script's due actions, then one frame; false (with the problem) when the script failed
    // or, in a run that ends on it, a level could not be built.
    bool RunFrame(std::string& o_Problem);
    // The same with a frame that took this many real seconds (a windowed run's measured frame time).
    bool RunFrame(float i_RealDeltaSeconds, std::string& o_Problem);
    // Runs frames while the count lasts; stops early on a script problem.
    bool RunFrames(std::int64_t i_Count, std::string& o_Problem);

    Engine::Engine& GetEngine();
    Engine::Scene& GetScene();
    Engine::PreferencesStore& Prefs();
    // The scene's interface: what a renderer draws over the scene.
    Engine::CanvasSystem& Canvases();
    // The folder asset paths are read from (the assets, or their overlay with an outside level).
    const std::filesystem::path& AssetsRoot() const { return m_AssetsRoot; }
    const SimTracer& Tracer() const { return *m_Tracer; }
    float FrameTime() const { return m_FrameTime; }
    bool IsScriptFinished() const { return m_Script.IsFinished(); }

private:
    struct Parts;
    SimSession(SimScript i_Script, SimTracer::Sink i_Trace, float i_FrameTime);
    bool start(const SimSetup& i_Setup, std::string& o_Problem);

    std::unique_ptr<Parts> m_Parts;
    std::unique_ptr<SimTracer> m_Tracer;
    SimScriptPlayer m_Script;
    float m_FrameTime;
    std::filesystem::path m_AssetsRoot;
    bool m_BrokenLevelEndsRun = true;
    std::optional<std::string> m_BrokenLevel;
};

} // namespace Lumo::App::Sim
