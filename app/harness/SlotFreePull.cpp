/*
 * Plays one round of the slot machine by tapping its own buttons, one frame at a time. Each pass
 * of the loop in UseFreeSlotPull picks at most one button, taps it, then runs a frame so the game
 * can react. Before the screen shows, that button is the main menu's; afterwards nextTap chooses
 * from the machine's state. Only the opened flag is carried from frame to frame, so a tap that had
 * no effect is simply tried again on the next one.
 */
#include "app/harness/SlotFreePull.h"

#include "app/harness/PointerTap.h"
#include "app/harness/SimSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/buttons/ExtendedButton.h"
#include "framework/ui/menus/MenuManagerBase.h"
#include "game/managers/SlotMachineManager.h"
#include "game/ui/slot/SlotButtonMainMenu.h"
#include "game/ui/slot/SlotMachineScreen.h"
#include "game/ui/slot/SlotMachineV2.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace Lumo::App::Sim
{

namespace
{

using Game::UI::SlotMachineV2;

constexpr double k_PullSeconds = 60.0;
// Where a prize window keeps its claim button, below the machine.
constexpr std::string_view k_ClaimButtons[] = {"PrizeCoins/Panel/ClaimCoins", "PrizeSkin/Panel/ClaimSkin",
                                               "PrizeWeapon/Panel/ClaimWeapon"};

// The button's rectangle while it is shown and accepts a tap.
const Engine::RectTransform* tappable(const Engine::Transform* i_Part)
{
    // A null part is accepted, so the result of a Find can be passed straight in.
    if (i_Part == nullptr || !i_Part->GetGameObject().ActiveInHierarchy())
        return nullptr;
    const auto* const button = i_Part->GetGameObject().GetComponent<OrvaneSDKSlim::ExtendedButton>();
    if (button == nullptr || !button->IsInteractable())
        return nullptr;
    return i_Part->GetGameObject().GetComponent<Engine::RectTransform>();
}

bool welcomeOpened()
{
    using OrvaneSDKSlim::MenuManagerV1::MenuManagerBase;
    // IsInstanceNull is asked first, so Instance is not called while there is no menu manager.
    const MenuManagerBase* const menus =
        MenuManagerBase::IsInstanceNull() ? nullptr : MenuManagerBase::Instance();
    return menus != nullptr && menus->IsScreenOpened("Screen_Welcome");
}

// The next tap the machine asks for: the lever, a claim button or the leave button.
const Engine::RectTransform* nextTap(const SlotMachineV2& i_Machine)
{
    const Engine::Transform& machine = i_Machine.GetTransform();
    switch (i_Machine.State())
    {
    case SlotMachineV2::eState::ShowStop:
        return tappable(machine.Find("Lever"));
    case SlotMachineV2::eState::ShowPrize:
        // One state covers all three prize windows, so the prize won is recognised by whichever
        // claim button can be tapped.
        for (const std::string_view path : k_ClaimButtons)
            if (const Engine::RectTransform* const claim = tappable(machine.Find(path)))
                return claim;
        return nullptr;
    case SlotMachineV2::eState::ShowOneMore:
        return tappable(machine.Find("NoThanks"));
    // In the other states there is nothing to tap, and the loop only lets frames pass.
    default:
        return nullptr;
    }
}

} // namespace

bool UseFreeSlotPull(SimSession& io_Session, std::string& o_Problem)
{
    Engine::Scene& scene = io_Session.GetScene();
    Game::UI::SlotButtonMainMenu* const opener = scene.FindObjectOfType<Game::UI::SlotButtonMainMenu>(true);
    Game::UI::SlotMachineScreen* const screen = scene.FindObjectOfType<Game::UI::SlotMachineScreen>(true);
    SlotMachineV2* const machine = scene.FindObjectOfType<SlotMachineV2>(true);
    Game::Managers::SlotMachineManager* const timer = Game::Managers::SlotMachineManager::Instance();
    // Only a negative count goes on to the pull: -1 continues, 0 already returns.
    if (opener == nullptr || screen == nullptr || machine == nullptr || timer == nullptr ||
        timer->TimerSecCount() >= 0)
        return true;

    // Running frames can destroy these objects, so they are held through Refs and tested again at
    // the top of each pass.
    const Engine::Ref<Game::UI::SlotButtonMainMenu> button(opener);
    const Engine::Ref<Game::UI::SlotMachineScreen> heldScreen(screen);
    const Engine::Ref<SlotMachineV2> heldMachine(machine);
    bool opened = false;
    // Rounded up to whole frames: a frame time of 0.25 s gives 240.
    const auto frames = static_cast<std::int64_t>(std::ceil(k_PullSeconds / io_Session.FrameTime()));
    for (std::int64_t frame = 0; frame < frames; ++frame)
    {
        if (button.Get() == nullptr || heldScreen.Get() == nullptr || heldMachine.Get() == nullptr)
            return true;
        const bool shown = heldScreen.Get()->GetGameObject().ActiveSelf();
        // A hidden screen means the round is over only once it has been seen open; before that it
        // is still waiting to open.
        if (opened && !shown)
            return true;
        opened = opened || shown;
        const Engine::RectTransform* const tap =
            shown ? nextTap(*heldMachine.Get())
                  : (welcomeOpened() ? tappable(&button.Get()->GetTransform()) : nullptr);
        if (tap != nullptr)
            TapMiddleOf(*tap, io_Session.Canvases());
        if (!io_Session.RunFrame(o_Problem))
            return false;
    }
    o_Problem = "the slot machine's free pull did not end within a minute of game time.";
    return false;
}

} // namespace Lumo::App::Sim
