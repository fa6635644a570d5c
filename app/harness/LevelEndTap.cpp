/*
 * Taps a level-end button found by its name and runs frames until the game's reset notification
 * arrives or the time is up. Winning and losing share one loop and differ in the button names and
 * in the wait before the tap. The listeners write to variables of the running call or its caller,
 * so each is removed before its function returns.
 */
#include "app/harness/LevelEndTap.h"

#include "app/harness/PointerTap.h"
#include "app/harness/SceneLookup.h"
#include "app/harness/SimSession.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "framework/core/GameManagerBase.h"
#include "game/data/LevelData.h"
#include "game/ui/levelend/LevelCompleteController.h"

#include <cmath>
#include <fmt/format.h>
#include <string_view>

namespace Lumo::App::Sim
{

namespace
{
// Game seconds a level end may take: the screen's opening delay, the coin flight and the cover.
constexpr double k_EndSeconds = 20.0;

// The button of that name while a finger could press it.
const Engine::RectTransform* tappable(SimSession& i_Session, const std::string_view i_Name)
{
    const Engine::GameObject* const object = FindIncludingInactive(i_Session.GetScene(), i_Name);
    if (object == nullptr || !object->ActiveInHierarchy())
        return nullptr;
    const Engine::Selectable* const button = object->GetComponent<Engine::Selectable>();
    if (button == nullptr || !button->IsInteractable())
        return nullptr;
    return object->GetComponent<Engine::RectTransform>();
}

// Game seconds the video claim waits once it can be pressed, so that its arrow has swung.
constexpr double k_VideoClaimWait = 0.8;

// Taps the first of the buttons that has been tappable for i_Wait seconds, once, then runs frames
// until the game resets.
bool tapUntilReset(SimSession& io_Session, std::initializer_list<std::string_view> i_Buttons,
                   const double i_Wait, const std::string_view i_What, std::string& o_Problem)
{
    using OrvaneSDKSlim::GameManagerV1::GameManagerBase;
    bool reset = false;
    // Only its address matters: it is the key under which the listener is added and removed again.
    const int owner = 0;
    GameManagerBase::OnGameReset.Add(&owner, [&reset] { reset = true; });
    // The limit is counted in frames, so it is game time and not real time: frames of 0.05 s give
    // 400 of them.
    const auto frames = static_cast<std::int64_t>(std::ceil(k_EndSeconds / io_Session.FrameTime()));
    bool tapped = false;
    bool running = true;
    double tappableFor = 0.0;
    for (std::int64_t frame = 0; frame < frames && !reset && running; ++frame)
    {
        // The names stand in order of preference, and the break lets only the first tappable one
        // count in a frame. The time gathered belongs to the loop, not to a button, and is kept
        // when another button takes over.
        for (const std::string_view name : i_Buttons)
        {
            const Engine::RectTransform* const button = tapped ? nullptr : tappable(io_Session, name);
            if (button == nullptr)
                continue;
            // Tested before the frame's time is added, so a wait of 0 taps in the first frame
            // possible. With a wait of 0.8 and frames of 0.25 s the sums tested are 0, 0.25, 0.5,
            // 0.75 and 1.0: the fifth tappable frame taps.
            if (tappableFor >= i_Wait)
            {
                TapMiddleOf(*button, io_Session.Canvases());
                tapped = true;
            }
            tappableFor += io_Session.FrameTime();
            break;
        }
        running = io_Session.RunFrame(o_Problem);
    }
    GameManagerBase::OnGameReset.RemoveAll(&owner);
    // A failed frame counts before a reset, and returning here keeps the time-out text from
    // replacing the problem passed to RunFrame.
    if (!running)
        return false;
    if (reset)
        return true;
    o_Problem = fmt::format("{} did not move level {} on within {:g} s.", i_What,
                            Game::Data::LevelData::Level(), k_EndSeconds);
    return false;
}
} // namespace

// The amount comes from the claim notification and is summed over the claims started during the
// call, so it can be above zero even when the result is false. With the video asked for, the plain
// claim is the fallback while the video button cannot be pressed.
bool ClaimWinByTap(SimSession& io_Session, const bool i_TakeVideo, std::int32_t& o_Claimed,
                   std::string& o_Problem)
{
    using Game::UI::LevelCompleteController;
    o_Claimed = 0;
    const int owner = 0;
    LevelCompleteController::ClaimStartedListeners.Add(
        &owner,
        [&o_Claimed](std::int32_t, const std::int32_t i_Coins, std::int32_t) { o_Claimed += i_Coins; });
    const bool moved =
        i_TakeVideo ? tapUntilReset(io_Session, {"ClaimVideo", "ClaimSimple"}, k_VideoClaimWait,
                                    "the level-complete screen", o_Problem)
                    : tapUntilReset(io_Session, {"ClaimSimple"}, 0.0, "the level-complete screen", o_Problem);
    LevelCompleteController::ClaimStartedListeners.RemoveAll(&owner);
    return moved;
}

bool RestartLossByTap(SimSession& io_Session, std::string& o_Problem)
{
    return tapUntilReset(io_Session, {"FailRestart"}, 0.0, "the level-failed screen", o_Problem);
}

} // namespace Lumo::App::Sim
