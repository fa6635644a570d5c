/*
 * Walks a time-sorted script with a cursor and feeds each action to the running scene once its
 * game time has come. PlayDue is the only way in: it picks the due actions, records each with
 * trace and hands it to play, which routes it to the input state, hurt, press or call. A screen
 * wait is settled in PlayDue itself, since it may span several calls and delays what follows it.
 * Problems travel back as an optional sentence, where an empty result means success. The cursor,
 * the accumulated delay and the waiting flag are the state kept between calls.
 */
#include "app/harness/SimScriptPlayer.h"

#include "app/harness/PointerTap.h"
#include "app/harness/SceneLookup.h"
#include "app/harness/ScriptedShot.h"
#include "app/harness/SimTracer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "framework/ui/menus/MenuManagerBase.h"
#include "game/characters/CharacterBase.h"
#include "game/managers/GameManager.h"
#include "game/objects/TargetBase.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace Lumo::App::Sim
{

using Game::Characters::CharacterBase;
using Game::Managers::GameManager;
using Game::Objects::TargetBase;

namespace
{
// Names the action by the time written in the script, without the delay from earlier waits, so the
// sentence can be matched to the script even when the game clock reads later.
std::string Describe(const SimAction& i_Action)
{
    return fmt::format("the script's {} at {:.3f} s", ActionName(i_Action.Action), i_Action.Time);
}
} // namespace

// The tracer is borrowed, not owned: it has to outlive the player, and null turns tracing off.
SimScriptPlayer::SimScriptPlayer(SimScript i_Script, const SimTracer* i_Tracer)
    : m_Script(std::move(i_Script)), m_Tracer(i_Tracer)
{
}

std::optional<std::string>
SimScriptPlayer::PlayDue(Engine::Scene& io_Scene, Engine::CanvasSystem& io_Canvases, const double i_GameTime)
{
    // One call may play several actions when a long frame passes more than one due time. List
    // order wins over the times: an action at 1.0 s placed behind one at 2.0 s is not looked at
    // before 2.0 s.
    while (m_Next < m_Script.Actions.size())
    {
        const SimAction& action = m_Script.Actions[m_Next];
        const double due = static_cast<double>(action.Time) + m_Shift;
        if (due > i_GameTime)
            break;
        if (action.Action == SimActionKind::WaitScreen)
        {
            // The same wait is looked at again on each call until the screen opens, so the flag
            // keeps it to a single trace line.
            if (!m_Waiting)
                trace(action);
            m_Waiting = true;
            if (!isScreenOpen(action.Target))
            {
                // The timeout counts from the shifted due time. A wait due at 2.0 s with a timeout
                // of 5 s holds while the clock is below 7.0 s and fails from 7.0 s on. The cursor
                // stays on the wait, so IsFinished() remains false after the failure.
                if (i_GameTime - due < static_cast<double>(action.Timeout))
                    break;
                return fmt::format("{} waited {:.3f} s for the screen '{}', and it did not open.",
                                   Describe(action), action.Timeout, action.Target);
            }
            // Everything after the wait moves on by the time waited.
            m_Shift += i_GameTime - due;
            // If a wait due at 2.0 s ends at 3.5 s, the shift grows by 1.5 and an action written
            // for 3.0 s falls due at 4.5 s. The flag is cleared so that a later wait gets its own
            // trace line.
            m_Waiting = false;
            ++m_Next;
            continue;
        }
        // The cursor moves before the action is played, so an action that fails is not played
        // again by a later call. The trace line is also written first and therefore precedes
        // whatever the action causes directly.
        ++m_Next;
        trace(action);
        if (std::optional<std::string> problem = play(action, io_Scene, io_Canvases))
            return problem;
    }
    return std::nullopt;
}

bool SimScriptPlayer::isScreenOpen(const std::string_view i_ScreenObject)
{
    using OrvaneSDKSlim::MenuManagerV1::MenuManagerBase;
    // Asking must not create a menu manager in a scene that has none.
    const MenuManagerBase* const menus =
        MenuManagerBase::IsInstanceNull() ? nullptr : MenuManagerBase::Instance();
    // The name has to match an entry of the opened list exactly. Without a menu manager the answer
    // is false, so the wait goes on until its timeout.
    return menus != nullptr && std::find(menus->OpenedScreens.begin(), menus->OpenedScreens.end(),
                                         i_ScreenObject) != menus->OpenedScreens.end();
}

void SimScriptPlayer::trace(const SimAction& i_Action) const
{
    if (m_Tracer == nullptr)
        return;
    // Pointer actions replace this with their position; the other kinds are traced with the name
    // they act on.
    std::string detail = i_Action.Target;
    if (i_Action.Action == SimActionKind::TapDown || i_Action.Action == SimActionKind::TapUp ||
        i_Action.Action == SimActionKind::Move)
        detail = fmt::format("{} {}", i_Action.Position.x, i_Action.Position.y);
    m_Tracer->Emit(SimTraceLine::Script(std::string(ActionName(i_Action.Action)), std::move(detail)));
}

std::optional<std::string> SimScriptPlayer::play(const SimAction& i_Action, Engine::Scene& io_Scene,
                                                 Engine::CanvasSystem& io_Canvases) const
{
    // Pointer actions only queue input and cannot fail here; the kinds that look something up pass
    // on the problem of their own method.
    switch (i_Action.Action)
    {
    case SimActionKind::TapDown:
        Engine::Input().InjectPointerDown(i_Action.Position);
        return std::nullopt;
    case SimActionKind::TapUp:
        Engine::Input().InjectPointerUp(i_Action.Position);
        return std::nullopt;
    case SimActionKind::Move:
        Engine::Input().InjectPointerMove(i_Action.Position);
        return std::nullopt;
    case SimActionKind::Damage:
    case SimActionKind::Kill:
        return hurt(i_Action, io_Scene);
    case SimActionKind::Press:
        return press(i_Action, io_Scene, io_Canvases);
    case SimActionKind::Call:
        return call(i_Action);
    case SimActionKind::WaitScreen:
        break; // waits in PlayDue
    }
    return std::nullopt;
}

std::optional<std::string> SimScriptPlayer::hurt(const SimAction& i_Action, Engine::Scene& io_Scene) const
{
    // Unlike press, this takes the active-object lookup, so an inactive character is reported the
    // same way as a missing one.
    Engine::GameObject* const object = io_Scene.Find(i_Action.Target);
    if (object == nullptr)
        return fmt::format("{} names '{}', and there is no active object of that name.", Describe(i_Action),
                           i_Action.Target);
    // The character is tried first, so an object that carries both components is hurt as a
    // character.
    if (CharacterBase* const character = object->GetComponent<CharacterBase>())
    {
        const Engine::Transform& pose = object->GetTransform();
        // A kill deals what is left of the health (at least 1, so a dead character stays ignored).
        const int damage =
            i_Action.Action == SimActionKind::Kill ? std::max(character->Health(), 1) : i_Action.Amount;
        // Both vectors come from the character's own transform, as no bullet or shooter is
        // involved.
        character->Damage(pose.Position(), pose.Forward(), CharacterBase::DamageData(), damage);
        return std::nullopt;
    }
    if (TargetBase* const target = object->GetComponent<TargetBase>())
    {
        // Targets take damage from bullets only: the script fires one at it.
        ShootTarget(*target,
                    i_Action.Action == SimActionKind::Kill ? std::max(target->Health(), 1) : i_Action.Amount);
        return std::nullopt;
    }
    return fmt::format("{} names '{}', which is neither a character nor a target.", Describe(i_Action),
                       i_Action.Target);
}

// A finger's tap on the middle of the button: down and up reach the pointer event system in the
// next frame, so a panel over the button, or a button that acts on the press, behaves as for a person.
std::optional<std::string> SimScriptPlayer::press(const SimAction& i_Action, Engine::Scene& io_Scene,
                                                  Engine::CanvasSystem& io_Canvases) const
{
    // Inactive objects are included so that a hidden button gets its own message below instead of
    // being reported as missing.
    const Engine::GameObject* const object = FindIncludingInactive(io_Scene, i_Action.Target);
    if (object == nullptr)
        return fmt::format("{} names '{}', and there is no object of that name.", Describe(i_Action),
                           i_Action.Target);
    const Engine::Selectable* const button = object->GetComponent<Engine::Selectable>();
    const Engine::RectTransform* const rect = object->GetComponent<Engine::RectTransform>();
    if (button == nullptr || rect == nullptr)
        return fmt::format("{} names '{}', which has no button.", Describe(i_Action), i_Action.Target);
    // An inactive parent also counts as inactive here, even when the button's own object is
    // switched on.
    if (!object->ActiveInHierarchy() || !button->IsEnabled())
        return fmt::format("{} names '{}', whose button is not active.", Describe(i_Action), i_Action.Target);
    if (!button->IsInteractable())
        return fmt::format("{} names '{}', whose button is not interactable.", Describe(i_Action),
                           i_Action.Target);
    TapMiddleOf(*rect, io_Canvases);
    return std::nullopt;
}

// Static because it needs nothing from the player: the call goes to the one game manager.
std::optional<std::string> SimScriptPlayer::call(const SimAction& i_Action)
{
    GameManager* const manager = GameManager::Instance();
    if (manager == nullptr)
        return fmt::format("{} calls {}, and the scene has no game manager.", Describe(i_Action),
                           i_Action.Target);
    // Precondition: Call() holds a value for an action of this kind.
    switch (*i_Action.Call())
    {
    case SimCall::LevelStarted:
        manager->LevelStarted();
        break;
    case SimCall::LevelCompleted:
        manager->LevelCompleted();
        break;
    case SimCall::LevelContinue:
        manager->LevelContinue();
        break;
    case SimCall::ResetGame:
        manager->ResetGame();
        break;
    case SimCall::ResetLevel:
        manager->ResetLevel();
        break;
    case SimCall::PauseGame:
        manager->PauseGame();
        break;
    case SimCall::UnPauseGame:
        manager->UnPauseGame();
        break;
    // The one call that does not go to a method of its own name: it sets the finished state, while
    // LevelCompleted above is a separate call.
    case SimCall::LevelWon:
        manager->SetExtraStateFinished();
        break;
    }
    return std::nullopt;
}

} // namespace Lumo::App::Sim
