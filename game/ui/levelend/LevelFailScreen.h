#pragma once
// The level-failed screen. When the player dies with a continue on offer it opens in its Revive
// state (the revive popup with its countdown, and "No Thanks" on the restart button); when the
// level is lost with no continue it switches to its LevelFail state ("Restart"). Which objects
// belong to each state, and what the restart button calls, are set in the scene.

#include "engine/assets/EnumNames.h"
#include "engine/core/Ref.h"
#include "framework/ui/menus/MenuScreenBaseV2.h"

#include <vector>

namespace Lumo::Engine
{
class GameObject;
class Text;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class LevelFailScreen : public MenuScreenBaseV2
{
public:
    enum class eState
    {
        Revive = 0,
        LevelFail = 1
    };

    // An object shown in one state.
    struct GraphicData
    {
        eState State = eState::Revive;
        Engine::Ref<Engine::GameObject> Object;

        void Reflect(Engine::Reflector& io_Reflector);
    };

    static constexpr const char* NoThanksText = "No Thanks";
    static constexpr const char* RestartText = "Restart";

    void ShowState(eState i_State);
    eState State() const { return m_State; }

    void Open() override;
    void levelFailedCallback() override;
    void levelFailedNoContinueCallback() override;

    void Reflect(Engine::Reflector& io_Reflector);

private:
    std::vector<GraphicData> m_Graphics;
    Engine::Ref<Engine::Text> m_Restart;
    Engine::Ref<Engine::GameObject> m_HostageDied; // optional notice
    eState m_State = eState::Revive;
};
LUMO_ENUM_NAMES(LevelFailScreen::eState, Revive, LevelFail)

} // namespace Lumo::Game::UI
