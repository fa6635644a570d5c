#include "app/shot/ShotRun.h"

#include "app/cli/TemporaryFolder.h"
#include "app/harness/OffscreenWindow.h"
#include "app/harness/SimBot.h"
#include "app/harness/SimSession.h"
#include "app/shot/TapStartsLevel.h"
#include "engine/platform/desktop/ScreenshotFile.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/gl/SceneRenderer.h"
#include "engine/ui/CanvasSystem.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/screens/AdsInterstitialPreview.h"
#include "framework/core/StorageKeys.h"
#include "framework/ui/menus/MenuManagerBase.h"
#include "framework/ui/popups/RateUsPopUp.h"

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

constexpr std::string_view k_InterstitialCountdown = "AdsInterstitialPreview";
// The rate-us popup is no menu screen: it shows itself when asked on a listed level.
constexpr std::string_view k_RateUsPopup = "RateUsPopUp";

std::optional<std::string> AskRateUs()
{
    OrvaneSDKSlim::RateUsPopUp* const popup = OrvaneSDKSlim::RateUsPopUp::Current();
    const std::vector<std::int32_t> levels =
        popup != nullptr ? popup->RateUsLevels() : std::vector<std::int32_t>{};
    if (levels.empty() || !popup->TryShowRateUsOnSpecificLevel(levels.front(), popup->RateUsPopupMode()))
        return "the rate-us popup does not show (no popup in the scene, no listed level, or switched off)";
    return std::nullopt;
}

// Ads of the local ad network, requested through the ads facade as the game requests them.
constexpr std::string_view k_RewardedVideo = "RewardedVideo";
constexpr std::string_view k_Interstitial = "Interstitial";
// Frames between requesting an ad and drawing it: the interstitial's countdown has ended.
constexpr int k_FramesAfterAdRequest = 150;

std::optional<std::string> RequestAd(const std::string& i_Name)
{
    OrvaneSDKSlim::AdsManager* const ads = OrvaneSDKSlim::AdsManager::Instance();
    if (ads == nullptr)
        return std::string("the scene has no ads manager");
    if (i_Name == k_RewardedVideo)
    {
        const OrvaneSDKSlim::eRewardVideoCallResult result = ads->ShowRewardVideo({}, {}, "RV_Revive");
        if (result != OrvaneSDKSlim::eRewardVideoCallResult::Success)
            return fmt::format("the rewarded video was refused ({}); picture it later with --at",
                               static_cast<int>(result));
        return std::nullopt;
    }
    if (!ads->IsInterstitialLoaded())
        return std::string("no interstitial is loaded; enable them remotely (--remote-config) and picture "
                           "later with --at");
    ads->ShowInterstitial({}, "None", {}, {}, {});
    return std::nullopt;
}

// Opens the named screen unless it is open already; the problem when no screen has that name.
std::optional<std::string> OpenScreen(const Engine::Scene& i_Scene, const std::string& i_Name)
{
    if (i_Name == k_RateUsPopup)
        return AskRateUs();
    if (i_Name == k_RewardedVideo || i_Name == k_Interstitial)
        return RequestAd(i_Name);
    if (i_Name == k_InterstitialCountdown)
    {
        auto* const countdown = i_Scene.FindObjectOfType<OrvaneSDKSlim::AdsInterstitialPreview>(true);
        if (countdown == nullptr)
            return fmt::format("the scene has no {}", k_InterstitialCountdown);
        countdown->Show();
        return std::nullopt;
    }
    using OrvaneSDKSlim::MenuManagerV1::MenuManagerBase;
    MenuManagerBase* const menus = MenuManagerBase::Instance();
    const OrvaneSDKSlim::MenuManagerV1::MenuScreensRefs* const registry =
        menus != nullptr ? menus->MenuScreensRefs.Get() : nullptr;
    if (registry == nullptr || !registry->MenuScreenList.ContainsKey(i_Name))
        return fmt::format("the scene has no screen named '{}'", i_Name);
    if (!menus->IsScreenOpened(i_Name))
        menus->OpenMenuScreen(i_Name);
    return std::nullopt;
}
} // namespace

ShotResult RunShot(const ShotOptions& i_Options)
{
    if (std::optional<std::string> problem = Engine::ProblemWritingTo(i_Options.Out))
        return Failure(std::move(*problem));
    SimSetup setup;
    setup.AssetsFolder = i_Options.AssetsFolder;
    setup.Level = i_Options.Level;
    setup.LevelFile = i_Options.LevelFile;
    setup.FrameTime = i_Options.FrameTime;
    setup.DummyAds = i_Options.DummyAds;
    setup.RemoteConfig = i_Options.RemoteConfig;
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
        data.emplace(std::move(*created));
        setup.DataFolder = data->Path();
    }
    // The launches before this one, as the game counts them when it starts.
    if (i_Options.Launch > 1 &&
        !Engine::PreferencesStore::OpenInFolder(setup.DataFolder)
             .SetInt(OrvaneSDKSlim::StorageKeys::GameLaunchCount, i_Options.Launch - 1))
        return Failure("the launch count cannot be stored in the run's data folder");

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
    for (std::int64_t frame = 0; frame < i_Options.FrameCount(); ++frame)
    {
        if (!started)
            started = StartLoadedLevel();
        if (bot != nullptr)
            bot->Step(session->GetScene());
        if (!session->RunFrame(problem))
            return Failure(std::move(problem));
    }

    if (!i_Options.Screen.empty())
    {
        if (std::optional<std::string> missing = OpenScreen(session->GetScene(), i_Options.Screen))
            return Failure(std::move(*missing));
        const bool ad = i_Options.Screen == k_RewardedVideo || i_Options.Screen == k_Interstitial;
        for (int frame = 0; frame < (ad ? k_FramesAfterAdRequest : k_FramesAfterOpening); ++frame)
            if (!session->RunFrame(problem))
                return Failure(std::move(problem));
    }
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
