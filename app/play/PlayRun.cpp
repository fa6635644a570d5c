/*
 * Boots the game behind a real window and runs it until the player quits or a frame fails. RunPlay
 * creates the window, sound, loop, session and renderer in that order, because later ones use
 * earlier ones, and their destructors run in reverse. It then hands the desktop loop three
 * callbacks that step, draw and time the frames. The callbacks share the problem text and the quit
 * flag with the code after the loop, which uses them to tell a quit from a failure.
 */
#include "app/play/PlayRun.h"

#include "app/harness/SimSession.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/InputState.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/UserDataFolder.h"
#include "engine/platform/desktop/ControllerRumble.h"
#include "engine/platform/desktop/DesktopLoop.h"
#include "engine/platform/desktop/GlWindow.h"
#include "engine/platform/desktop/ProcessStart.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/gl/SceneRenderer.h"
#include "engine/ui/CanvasSystem.h"
#include "framework/ads/AdsManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/core/Application.h"
#include "game/managers/LevelSpawner.h"
#include "game/ui/screens/PausePanel.h"

#include <chrono>
#include <fmt/format.h>
#include <stdexcept>

namespace Lumo::App::Sim
{

namespace
{
// Where each start-up step ended, for --verbose: what costs the time to the first frame.
class StartupTimer
{
public:
    explicit StartupTimer(const std::function<void(std::string_view)>& i_Sink) : m_Sink(i_Sink) {}

    // Reports the time since the previous mark, or since construction for the first. Marks made
    // 120 ms and 200 ms after construction report 120.0 and 80.0 ms.
    void Mark(const std::string_view i_Step)
    {
        if (!m_Sink)
            return;
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::duration<double, std::milli> step = now - m_Last;
        m_Last = now;
        // When the process's start time is not available, only the step's own length is reported.
        const std::optional<double> sinceStart = Engine::SecondsSinceProcessStart();
        m_Sink(sinceStart ? fmt::format("{}: {:.1f} ms ({:.0f} ms after the process started)", i_Step,
                                        step.count(), *sinceStart * 1000.0)
                          : fmt::format("{}: {:.1f} ms", i_Step, step.count()));
    }

private:
    // A reference, so the function passed in must outlive the timer. When it is empty, Mark does
    // nothing.
    const std::function<void(std::string_view)>& m_Sink;
    std::chrono::steady_clock::time_point m_Last = std::chrono::steady_clock::now();
};

PlayResult Failure(std::string i_Problem)
{
    return {PlayOutcome::Failed, std::move(i_Problem)};
}
} // namespace

PlayResult RunPlay(const PlayOptions& i_Options, const std::function<void(std::string_view)>& i_Verbose)
{
    StartupTimer timer(i_Verbose);
    // Tested before any other work, so that a missing display gets its own outcome instead of a
    // general failure.
    if (!Engine::GlWindow::HasDisplay())
        return {PlayOutcome::NoDisplay,
                "there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)."};
    SimSetup setup;
    setup.AssetsFolder = i_Options.AssetsFolder;
    setup.Level = i_Options.Level;
    setup.DummyAds = i_Options.DummyAds;
    setup.RemoteConfig = i_Options.RemoteConfig;
    setup.AdNetwork = i_Options.AdNetwork;
    setup.Seed =
        PlaySeed(i_Options.Seed,
                 static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    // Shows the seed actually used, also when it came from the clock, so that a run can be
    // repeated.
    if (i_Verbose)
        i_Verbose(fmt::format("seed {} (--seed {} plays the same worlds again)", setup.Seed, setup.Seed));
    setup.BrokenLevelEndsRun = false;
    setup.VirtualCalendar = false;
    try
    {
        // The default folder is looked up only when none was given. A failure there becomes a
        // result with a sentence instead of leaving RunPlay as an exception.
        setup.DataFolder = i_Options.DataFolder ? *i_Options.DataFolder : Engine::DefaultUserDataFolder();
    }
    catch (const std::runtime_error& failure)
    {
        return Failure(failure.what());
    }

    Engine::GlWindowOptions windowOptions;
    windowOptions.Width = i_Options.Size.x;
    windowOptions.Height = i_Options.Size.y;
    windowOptions.Mode = Engine::GlWindowMode::Visible;
    std::string problem;
    const std::unique_ptr<Engine::GlWindow> window = Engine::GlWindow::Create(windowOptions, problem);
    if (window == nullptr)
        return Failure(std::move(problem));
    timer.Mark("window and OpenGL context");
    // The sound device, or silence with one warning on a machine without one; closed before the
    // window takes SDL down.
    Engine::AudioDevice::Open();
    // A destructor does the closing so that it also happens on the early return after a failed
    // boot.
    struct AudioCloser
    {
        ~AudioCloser() { Engine::AudioDevice::Close(); }
    } const audioCloser;
    timer.Mark("audio device");
    // Haptic patterns rumble on a game controller while one is connected.
    Engine::ControllerRumble rumble;
    // The loop gives the screen the window's drawable size and dpi, which the game reads as it boots.
    Engine::DesktopLoop loop(*window, Engine::Input());

    // The setup is moved away here and must not be read afterwards. On failure, problem holds the
    // reason.
    const std::unique_ptr<SimSession> session = SimSession::Boot(std::move(setup), problem);
    if (session == nullptr)
        return Failure(std::move(problem));
    timer.Mark("game booted");
    // Declared after the window and the session, so it is destroyed while both still exist.
    Engine::SceneRenderer renderer(session->AssetsRoot());
    timer.Mark("renderer");
    // The game plays on with the next level; the player's log still says which file is broken.
    Game::Managers::LevelSpawner::BuildFailedListeners.Add(
        session.get(),
        [](const std::string& i_Sentence) { fmt::print(stderr, "lumo play: {}\n", i_Sentence); });
    // The pause panel's quit closes the window as closing it does.
    bool quitAsked = false;
    Game::UI::PausePanel::QuitListeners.Add(session.get(), [&quitAsked] { quitAsked = true; });
    // Addresses the game opens (its store page, the terms and privacy pages) go to the desktop's opener.
    OrvaneSDKSlim::Application::OpenURLListeners.Add(session.get(), [](const std::string& i_Url)
                                                     { Engine::OpenUrl(i_Url); });
    // These listener lists outlive this function, while the quit listener refers to a local flag.
    // Being declared after the session, this runs before the session is destroyed, and on every
    // way out from here on.
    struct QuitUnsubscriber
    {
        const SimSession* Session;
        ~QuitUnsubscriber()
        {
            Game::UI::PausePanel::QuitListeners.RemoveAll(Session);
            OrvaneSDKSlim::Application::OpenURLListeners.RemoveAll(Session);
        }
    } const quitUnsubscriber{session.get()};

    // A paused game is silent, and may never come back (the player kills it from the task bar):
    // flush the store now.
    loop.PausedListeners().Add(session.get(),
                               [&session](const bool i_Paused)
                               {
                                   // The listener is called for pausing and for resuming. Either
                                   // manager may be absent, so each is tested.
                                   Engine::AudioDevice::Pause(i_Paused);
                                   if (OrvaneSDKSlim::AnalyticsManager* const analytics =
                                           OrvaneSDKSlim::AnalyticsManager::Instance())
                                       analytics->OnApplicationPause(i_Paused);
                                   if (OrvaneSDKSlim::AdsManager* const ads =
                                           OrvaneSDKSlim::AdsManager::Instance())
                                       ads->OnApplicationPause(i_Paused);
                                   // Comes after the managers have been told, so anything they put
                                   // in the store on a pause is part of this checkpoint.
                                   if (i_Paused)
                                       session->Prefs().Checkpoint();
                               });
    Engine::DesktopLoopCallbacks frame;
    // False ends the loop. RunFrame is evaluated first, so the frame in which the player chose to
    // quit is still run to its end.
    frame.Step = [&session, &problem, &quitAsked](const float i_Seconds)
    { return session->RunFrame(i_Seconds, problem) && !quitAsked; };
    frame.Draw = [&session, &renderer](const glm::ivec2 i_Size)
    { renderer.Render(session->GetScene(), i_Size, &session->Canvases().BuildDrawList()); };
    std::int64_t presented = 0;
    std::chrono::steady_clock::time_point firstPresent;
    frame.Presented = [&timer, &presented, &firstPresent](const std::int64_t i_Frame)
    {
        presented = i_Frame;
        // Only the first frame is timed; later ones just update the count.
        if (i_Frame > 1)
            return;
        firstPresent = std::chrono::steady_clock::now();
        timer.Mark("first frame presented");
    };
    const bool quit = loop.Run(frame);
    // The clock starts at the first present, so the rate counts the gaps between frames: 301
    // frames in 5 s are 300 gaps, or 60.0 per second. A single frame has no gap to measure.
    if (i_Verbose && presented > 1)
    {
        const std::chrono::duration<double> running = std::chrono::steady_clock::now() - firstPresent;
        i_Verbose(fmt::format("{} frames presented in {:.1f} s ({:.1f} per second)", presented,
                              running.count(), static_cast<double>(presented - 1) / running.count()));
    }
    // A quit and a failed frame both pass through here, so the store is checkpointed before a
    // failure is returned.
    OrvaneSDKSlim::Application::SetQuitting(true);
    session->Prefs().Checkpoint();
    // A quit from the pause panel ends the loop through Step, as a failed frame does; quitAsked
    // keeps it from being reported as a failure.
    if (!quit && !quitAsked)
        return Failure(std::move(problem));
    return {PlayOutcome::Quit, {}};
}

} // namespace Lumo::App::Sim
