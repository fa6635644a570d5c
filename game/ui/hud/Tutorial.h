#pragma once
// The tutorial hint: a menu screen that opens at the start of the first levels (up to
// TutorialData.Level) with the hint of the active input type (m_Drag for drag aiming, m_Aim for the
// crosshair) and fire mode (the m_...Tap hints when fire by tapping is chosen) and closes itself,
// with its hide animations, after the configured time of game time. The shown hint is chosen when
// it opens.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/ui/menus/MenuScreenBaseV2.h"

namespace Lumo::Game::Data
{
struct TutorialData;
}

namespace Lumo::Game::UI
{

class Tutorial : public MenuScreenBaseV2
{
public:
    void Reflect(Engine::Reflector& io_Reflector);

    void Open() override;
    void Close() override;
    void levelStartedCallback() override;

private:
    static const Data::TutorialData& tutorialData();
    void stopHideRoutine();
    Engine::Routine hideTutorialRoutine(float i_Delay);

    Engine::Ref<Engine::GameObject> m_Drag;    // the drag-input hint
    Engine::Ref<Engine::GameObject> m_Aim;     // the crosshair-input hint
    Engine::Ref<Engine::GameObject> m_DragTap; // the drag-input hint when fire by tapping is chosen
    Engine::Ref<Engine::GameObject> m_AimTap;  // the crosshair-input hint when fire by tapping is chosen
    Engine::RoutineHandle m_HideTutorialRoutine;
};

} // namespace Lumo::Game::UI
