#include "app/harness/WelcomeTap.h"

#include "app/harness/AdWatcher.h"
#include "app/harness/PointerTap.h"
#include "app/harness/SimSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/GameState.h"
#include "framework/ui/buttons/ExtendedButton.h"
#include "framework/ui/menus/MenuManagerBase.h"
#include "framework/ui/popups/RateUsPopUp.h"
#include "game/data/LevelData.h"
#include "game/managers/GameManager.h"
#include "game/ui/screens/Screen_Welcome.h"

#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace Lumo::App::Sim
{

namespace
{
// Game seconds the welcome screen may take to open and start the level: the cover's opening
// fade and the screen's own delay take well under one.
constexpr double k_StartSeconds = 5.0;
// Game seconds the ads shown before the start may take at most (they end with their close button).
constexpr double k_AdSeconds = 120.0;

bool isPlaying()
{
    const Game::Managers::GameManager* const manager = Game::Managers::GameManager::Instance();
    return manager != nullptr && manager->GameState() == OrvaneSDKSlim::GameManagerV1::eGameState::Playing;
}

// The button once its screen has finished opening (it is set up then), shown and interactable.
const Engine::RectTransform* tappable(const Game::UI::Screen_Welcome& i_Welcome)
{
    using OrvaneSDKSlim::MenuManagerV1::MenuManagerBase;
    const MenuManagerBase* const menus =
        MenuManagerBase::IsInstanceNull() ? nullptr : MenuManagerBase::Instance();
    if (menus == nullptr || !menus->IsScreenOpened("Screen_Welcome"))
        return nullptr;
    const OrvaneSDKSlim::ExtendedButton* const button = i_Welcome.TapToStart.Get();
    if (button == nullptr || !button->GetGameObject().ActiveInHierarchy() || !button->IsEnabled() ||
        !button->IsInteractable())
        return nullptr;
    return button->GetComponent<Engine::RectTransform>();
}

// The Later button of a rate-us popup that covers the screen, once it is set up.
const Engine::RectTransform* rateUsLater()
{
    const OrvaneSDKSlim::RateUsPopUp* const popup = OrvaneSDKSlim::RateUsPopUp::Current();
    if (popup == nullptr || !popup->IsShown())
        return nullptr;
    const OrvaneSDKSlim::ExtendedButton* const later = popup->ButtonLater.Get();
    if (later == nullptr || !later->GetGameObject().ActiveInHierarchy() || !later->IsInteractable())
        return nullptr;
    return later->GetComponent<Engine::RectTransform>();
}
} // namespace

bool StartLevelByWelcomeTap(SimSession& io_Session, std::string& o_Problem)
{
    AdWatcher ads(false);
    return StartLevelByWelcomeTap(io_Session, ads, o_Problem);
}

bool StartLevelByWelcomeTap(SimSession& io_Session, AdWatcher& io_Ads, std::string& o_Problem)
{
    Game::UI::Screen_Welcome* const welcome =
        io_Session.GetScene().FindObjectOfType<Game::UI::Screen_Welcome>(true);
    if (welcome == nullptr)
    {
        o_Problem = "the scene has no welcome screen to start the level from.";
        return false;
    }
    const Engine::Ref<Game::UI::Screen_Welcome> held(welcome);
    const auto frames = static_cast<std::int64_t>(std::ceil(k_StartSeconds / io_Session.FrameTime()));
    const auto adFrames = static_cast<std::int64_t>(std::ceil(k_AdSeconds / io_Session.FrameTime()));
    std::int64_t adFramesWatched = 0;
    for (std::int64_t frame = 0; frame < frames && !isPlaying(); ++frame)
    {
        if (held.Get() == nullptr)
            break;
        if (adFramesWatched < adFrames && io_Ads.Step(io_Session))
        {
            ++adFramesWatched;
            --frame;
        }
        else if (const Engine::RectTransform* const later = rateUsLater())
            TapMiddleOf(*later, io_Session.Canvases());
        else if (const Engine::RectTransform* const button = tappable(*held.Get()))
            TapMiddleOf(*button, io_Session.Canvases());
        if (!io_Session.RunFrame(o_Problem))
            return false;
    }
    if (isPlaying())
        return true;
    o_Problem = fmt::format("the welcome screen's TapToStart did not start level {} within {:g} s.",
                            Game::Data::LevelData::Level(), k_StartSeconds);
    return false;
}

} // namespace Lumo::App::Sim
