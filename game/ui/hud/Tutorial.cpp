/*
 * Opens a hint on early levels and closes it again with a timed routine. A level start leads to
 * Open, which picks one of four hint objects, opens the base screen and starts the timer. Open and
 * Close both stop a pending timer, so at most one is tracked by the stored handle.
 */
#include "game/ui/hud/Tutorial.h"

#include "engine/assets/Reflector.h"
#include "framework/core/StorageManagerBase.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelData.h"

namespace Lumo::Game::UI
{

void Tutorial::Reflect(Engine::Reflector& io_Reflector)
{
    MenuScreenBaseV2::Reflect(io_Reflector);
    io_Reflector.Field("m_Drag", m_Drag);
    io_Reflector.Field("m_Aim", m_Aim);
    io_Reflector.Field("m_DragTap", m_DragTap);
    io_Reflector.Field("m_AimTap", m_AimTap);
}

const Data::TutorialData& Tutorial::tutorialData()
{
    static const Data::TutorialData s_Defaults;
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    return config != nullptr ? config->SettingsData.Tutorial : s_Defaults;
}

void Tutorial::levelStartedCallback()
{
    MenuScreenBaseV2::levelStartedCallback();
    // The limit is inclusive: with 3 configured, levels 1 to 3 open the hint and level 4 does not.
    if (tutorialData().Level >= Data::LevelData::Level())
        Open();
}

void Tutorial::Open()
{
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    // Without a config, drag input is assumed.
    const Data::eInputType input = config != nullptr ? config->InputData.InputType() : Data::eInputType::Drag;
    const bool tap = OrvaneSDKSlim::StorageManagerBase::IsFireToggleChosen();
    const auto show = [](const Engine::Ref<Engine::GameObject>& i_Hint, const bool i_Shown)
    {
        if (Engine::GameObject* const hint = i_Hint.Get())
            hint->SetActive(i_Shown);
    };
    // The four conditions exclude each other, and each hint is set either way, so one left visible
    // by an earlier Open is switched off.
    show(m_Drag, input == Data::eInputType::Drag && !tap);
    show(m_Aim, input == Data::eInputType::Crosshair && !tap);
    show(m_DragTap, input == Data::eInputType::Drag && tap);
    show(m_AimTap, input == Data::eInputType::Crosshair && tap);
    MenuScreenBaseV2::Open();
    // A timer from an earlier Open would otherwise close the reopened hint too soon.
    stopHideRoutine();
    // A screen whose own object is hidden cannot time anything; its hint is not on screen either.
    if (!canRunRoutines())
        return;
    const Data::TutorialData& data = tutorialData();
    m_HideTutorialRoutine = StartRoutine(
        hideTutorialRoutine(input == Data::eInputType::Crosshair ? data.TimeShowAim : data.TimeShowDrag));
}

void Tutorial::Close()
{
    stopHideRoutine();
    MenuScreenBaseV2::Close();
}

void Tutorial::stopHideRoutine()
{
    StopRoutine(m_HideTutorialRoutine);
    m_HideTutorialRoutine = {};
}

Engine::Routine Tutorial::hideTutorialRoutine(const float i_Delay)
{
    // A delay of zero or less skips the wait.
    if (i_Delay > 0.0f)
        co_await Engine::WaitForSeconds(i_Delay);
    m_HideTutorialRoutine = {}; // ending now: the close below has nothing to stop
    // Set before Close so that the value is in place while the base screen closes.
    m_LastCloseEvent = eTypeEvent::GameOver;
    Close();
}

} // namespace Lumo::Game::UI
