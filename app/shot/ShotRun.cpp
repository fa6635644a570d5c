/*
 * Takes one picture of the running game in stages: check the output path, fill the set-up, open
 * the off-screen surface, boot the session, run the frames, open a named menu screen, then render
 * once and write the file. The stages share `problem`, which the failing call fills and the return
 * hands on. The order of the locals sets their lifetimes: the renderer, bot and session go before
 * the window, and the window before the screen's old size comes back.
 */
#include "app/shot/ShotRun.h"

#include "app/cli/TemporaryFolder.h"
#include "app/harness/OffscreenWindow.h"
#include "app/harness/SimBot.h"
#include "app/harness/SimSession.h"
#include "app/shot/TapStartsLevel.h"
#include "engine/platform/desktop/ScreenshotFile.h"
#include "engine/render/gl/SceneRenderer.h"
#include "engine/ui/CanvasSystem.h"
#include "framework/ui/menus/MenuManagerBase.h"

#include <fmt/format.h>

namespace Lumo::App::Sim
{

namespace
{
ShotResult Failure(std::string i_Problem)
{
    return {ShotOutcome::Failed, std::move(i_Problem)};
}

// The start screen: picturing it keeps the level waiting for the tap.
constexpr std::string_view k_WelcomeScreen = "Screen_Welcome";

// Frames between opening the pictured screen and drawing it: its show animations have ended.
constexpr int k_FramesAfterOpening = 30;

// Opens the named screen unless it is open already; the problem when no screen has that name.
std::optional<std::string> OpenScreen(const std::string& i_Name)
{
    using OrvaneSDKSlim::MenuManagerV1::MenuManagerBase;
    MenuManagerBase* const menus = MenuManagerBase::Instance();
    const OrvaneSDKSlim::MenuManagerV1::MenuScreensRefs* const registry =
        menus != nullptr ? menus->MenuScreensRefs.Get() : nullptr;
    // A missing manager, a manager without a registry and an unknown name all end in the same
    // problem, before anything is opened.
    if (registry == nullptr || !registry->MenuScreenList.ContainsKey(i_Name))
        return fmt::format("the scene has no screen named '{}'", i_Name);
    if (!menus->IsScreenOpened(i_Name))
        menus->OpenMenuScreen(i_Name);
    return std::nullopt;
}
} // namespace

ShotResult RunShot(const ShotOptions& i_Options)
{
    // Asked first, so that a picture that could not be saved fails before the game boots.
    if (std::optional<std::string> problem = Engine::ProblemWritingTo(i_Options.Out))
        return Failure(std::move(*problem));
    SimSetup setup;
    setup.AssetsFolder = i_Options.AssetsFolder;
    setup.Level = i_Options.Level;
    setup.LevelFile = i_Options.LevelFile;
    setup.FrameTime = i_Options.FrameTime;
    setup.DummyAds = i_Options.DummyAds;
    std::string problem;
    if (i_Options.Script)
    {
        std::optional<SimScript> script = LoadSimScriptForRun(*i_Options.Script, problem);
        if (!script)
            return Failure(std::move(problem));
        setup.Script = std::move(*script);
    }
    std::optional<TemporaryFolder> data;
    if (i_Options.DataFolder)
        setup.DataFolder = *i_Options.DataFolder;
    else
    {
        std::optional<TemporaryFolder> created = TemporaryFolder::Create("lumo-shot-data", problem);
        if (!created)
            return Failure(std::move(problem));
        // `created` ends with this block, so the folder moves to the outer optional, which keeps
        // it until after the session is gone.
        data.emplace(std::move(*created));
        setup.DataFolder = data->Path();
    }

    const ScreenSizeScope screen(i_Options.Size);
    const std::unique_ptr<Engine::GlWindow> window = OpenOffscreenWindow(i_Options.Size, "Lumo", problem);
    if (window == nullptr)
        return {ShotOutcome::NoOffscreenSurface, std::move(problem)};

    const std::unique_ptr<SimSession> session = SimSession::Boot(std::move(setup), problem);
    if (session == nullptr)
        return Failure(std::move(problem));
    const std::unique_ptr<SimBot> bot = SimBot::Create(i_Options.Bot);
    // The picture is of the level being played: without a script to say when, the level starts as
    // soon as it is loaded, as a first tap would start it.
    bool started = i_Options.Script.has_value() || i_Options.Screen == k_WelcomeScreen;
    // With the default moment of 1.5 s and frame time of 1/60 s this runs 90 frames.
    for (std::int64_t frame = 0; frame < i_Options.FrameCount(); ++frame)
    {
        // Asked again each frame until it succeeds, because the level may not be loaded in the
        // first ones; after that it is left alone.
        if (!started)
            started = StartLoadedLevel();
        if (bot != nullptr)
            bot->Step(session->GetScene());
        if (!session->RunFrame(problem))
            return Failure(std::move(problem));
    }

    if (!i_Options.Screen.empty())
    {
        if (std::optional<std::string> missing = OpenScreen(i_Options.Screen))
            return Failure(std::move(*missing));
        // These frames come on top of FrameCount and run without the bot: at 1/60 s the picture
        // shows the game half a second after the chosen moment.
        for (int frame = 0; frame < k_FramesAfterOpening; ++frame)
            if (!session->RunFrame(problem))
                return Failure(std::move(problem));
    }
    // OpenGL calls go to the thread's current context, so the window's must be current before the
    // renderer is made and the pixels are read.
    window->MakeCurrent();
    Engine::SceneRenderer renderer(session->AssetsRoot());
    const glm::ivec2 size = window->DrawableSize();
    renderer.Render(session->GetScene(), size, &session->Canvases().BuildDrawList());
    const Engine::RgbaImage picture{size.x, size.y, renderer.ReadPixels(size)};
    if (!Engine::WriteScreenshot(i_Options.Out, picture, problem))
        return Failure(std::move(problem));
    return {ShotOutcome::Written, {}};
}

} // namespace Lumo::App::Sim
