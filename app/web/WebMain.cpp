// The game's page: loads the saved data from the browser's storage, boots the game into the page's
// canvas and hands the frames to the browser. The store is committed to the browser's storage
// whenever the page is hidden or loses focus and whenever the game changes state (a level starts,
// is won or lost), so a reload or a closed tab keeps what was played.

#include "app/harness/SimTrace.h"
#include "app/web/WebGame.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/InputState.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/web/PersistentFolder.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/CanvasSystem.h"
#include "framework/core/Application.h"
#include "framework/core/GameManagerBase.h"
#include "game/characters/CharacterBase.h"
#include "game/managers/LevelSpawner.h"

#include <chrono>
#include <emscripten/emscripten.h>
#include <fmt/format.h>

namespace Lumo::App::Web
{
namespace
{

// The folder of the saved data inside the browser's file system; IndexedDB keeps it.
constexpr const char* k_DataFolder = "/saved";

WebGame* s_Game = nullptr;

using Game::Characters::CharacterBase;
using OrvaneSDKSlim::GameManagerV1::eGameState;
using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

// clang-format off
EM_JS(int, LumoPageAsksForTrace, (), {
    return new URLSearchParams(location.search).has("trace") ? 1 : 0;
});
// The page's ?seed=N replays the same worlds (as lumo play --seed does); -1 without one.
EM_JS(double, LumoPageSeed, (), {
    const seed = new URLSearchParams(location.search).get("seed");
    const digits = seed !== null && seed.length > 0 && seed.length < 10 && Array.from(seed).every((c) => c >= "0" && c <= "9");
    return digits ? Number(seed) : -1;
});
EM_JS(void, LumoShowProblem, (const char* i_Problem), {
    const text = UTF8ToString(i_Problem);
    console.error("Lumo: " + text);
    if (Module.lumoShowProblem)
        Module.lumoShowProblem(text);
});
// clang-format on

void Fail(const std::string& i_Problem)
{
    LumoShowProblem(i_Problem.c_str());
}

void Subscribe(WebGame& io_Game)
{
    Sim::SimSession* const session = io_Game.Session.get();
    Game::Managers::LevelSpawner::BuildFailedListeners.Add(session, [](const std::string& i_Sentence)
                                                           { fmt::print(stderr, "lumo: {}\n", i_Sentence); });
    GameManagerBase::GameStateChangedListeners.Add(session,
                                                   [](eGameState, eGameState) { CommitSavedData(); });
    OrvaneSDKSlim::Application::OpenURLListeners.Add(session, [](const std::string& i_Url)
                                                     { Engine::OpenUrl(i_Url); });
    CharacterBase::DieListeners.Add(session,
                                    [&io_Game](CharacterBase& i_Victim, const CharacterBase::DamageData&)
                                    {
                                        if (i_Victim.TypeCharacter() == CharacterBase::eTypeCharacter::Enemy)
                                            ++io_Game.EnemiesKilled;
                                    });
    // A hidden page is silent and may never come back (the tab is closed): commit now.
    io_Game.Loop->PausedListeners().Add(session,
                                        [](const bool i_Paused)
                                        {
                                            Engine::AudioDevice::Pause(i_Paused);
                                            if (i_Paused)
                                                CommitSavedData();
                                        });
}

void Boot(const bool i_Stored, const std::string& i_Message)
{
    if (!i_Stored)
        fmt::print(
            stderr,
            "lumo: the browser keeps no saved data for this page ({}); progress lasts this visit only\n",
            i_Message);
    auto game = std::make_unique<WebGame>();
    std::string problem;
    game->Canvas = Engine::WebCanvas::Create(problem);
    if (game->Canvas == nullptr)
        return Fail(problem);
    // The browser starts the sound on the page's first tap (SDL resumes its audio context then).
    Engine::AudioDevice::Open();
    // The loop gives the screen the canvas's size and density, which the game reads as it boots.
    game->Loop = std::make_unique<Engine::WebLoop>(*game->Canvas, Engine::Input());

    Sim::SimSetup setup;
    setup.AssetsFolder = "/assets";
    setup.DataFolder = k_DataFolder;
    const double pageSeed = LumoPageSeed();
    setup.Seed =
        pageSeed >= 0.0
            ? static_cast<std::uint32_t>(pageSeed)
            : static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    setup.BrokenLevelEndsRun = false;
    if (LumoPageAsksForTrace() != 0)
        setup.Trace = [](const Sim::SimTraceLine& i_Line)
        { fmt::print("trace {}\n", Sim::FormatTraceText(i_Line)); };
    game->Session = Sim::SimSession::Boot(std::move(setup), problem);
    if (game->Session == nullptr)
        return Fail(problem);
    game->Renderer = std::make_unique<Engine::SceneRenderer>(game->Session->AssetsRoot());
    s_Game = game.release();
    Subscribe(*s_Game);

    Engine::WebLoopCallbacks frame;
    frame.Step = [](const float i_Seconds)
    {
        std::string stepProblem;
        if (s_Game->Session->RunFrame(i_Seconds, stepProblem))
            return true;
        Fail(stepProblem);
        return false;
    };
    frame.Draw = [](const glm::ivec2 i_Size)
    {
        s_Game->Renderer->Render(s_Game->Session->GetScene(), i_Size,
                                 &s_Game->Session->Canvases().BuildDrawList());
    };
    frame.Presented = [](const std::int64_t i_Frame)
    {
        s_Game->FramesPresented = i_Frame;
        if (i_Frame == 1)
            s_Game->FirstFrameMilliseconds = emscripten_get_now();
    };
    frame.Stopped = [] { CommitSavedData(); };
    s_Game->Loop->Start(std::move(frame));
}

} // namespace

WebGame* Game()
{
    return s_Game;
}

void CommitSavedData()
{
    if (s_Game == nullptr)
        return;
    s_Game->Session->Prefs().Checkpoint();
    Engine::PersistentFolder::Flush();
}

} // namespace Lumo::App::Web

int main()
{
    // Booting waits for the saved data; main returns at once and the page keeps running.
    Lumo::Engine::PersistentFolder::Mount(Lumo::App::Web::k_DataFolder, Lumo::App::Web::Boot);
    return 0;
}
