#pragma once
// The slot machine screen: three reels, a lever, the one-more and leave buttons and a prize window
// per prize type. Opening draws the coin prize and offers the lever (when the host allows a free
// pull) or one more pull; a pull decides its result before the reels spin, stops them one after
// the other on it and then shows the prize window of three equal symbols or offers one more pull.
// The host (SlotMachineExtraControllerBase) owns the free-pull rules; buttons bind the *Down
// operations in scene data.

#include "engine/assets/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/slot/PrizeData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Lumo::Engine
{
class Animator;
class Reflector;
class Text;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class OneMoreController;
class SlotLight;
class SlotLine;
class SlotMachineExtraControllerBase;
class SlotPrizeWindowCoins;

class SlotMachineV2 : public Engine::Component
{
public:
    enum class eState : std::int32_t
    {
        WaitInit = 0,
        ShowStop = 1,
        ShowOneMore = 2,
        Spin = 3,
        ShowPrize = 4
    };

    static constexpr float k_IdleLightScale = 3.0f;
    static constexpr float k_SpinLightScale = 0.6f;
    static constexpr const char* k_RewardPlacement = "RV_SlotMachineOneMore";

    // The lever was pulled.
    static inline Engine::Event<const SlotMachineV2&> PullListeners;
    // Every reel has locked: (machine, the locked symbols' names, three equal).
    static inline Engine::Event<const SlotMachineV2&, const std::vector<std::string>&, bool> ResultListeners;
    // A one more pull was bought: (machine, coins paid, 0 for a video).
    static inline Engine::Event<const SlotMachineV2&, std::int32_t> OneMoreBoughtListeners;

    void Reflect(Engine::Reflector& io_Reflector);

    // Buttons.
    void StopDown();
    void OneMoreDown();
    void OneMoreDownCoins();
    void NoThanksDown();
    // Called by the host and the prize windows.
    void ShowStop();
    void ShowOneMoreAfterClosePrize();

    eState State() const { return m_State; }
    std::int32_t CoinCount() const { return m_CoinCount; }
    const std::vector<PrizeData>& Prizes() const { return m_Prizes; }
    const std::vector<Engine::Ref<SlotLine>>& SlotLines() const { return m_SlotLines; }
    // The symbols decided for the current pull, one per reel.
    const std::vector<std::size_t>& Decided() const { return m_Decided; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void opening();
    Engine::Routine openingRoutine();
    Engine::Routine spinRoutine();
    Engine::Routine resultRoutine();
    Engine::Routine noThanksRoutine();
    Engine::Routine leaveRoutine();
    void scheduleNoThanks();
    void hideNoThanks();
    void collectReels();
    void setLightScale(float i_Scale) const;
    void hidePrizeWindows() const;
    SlotMachineExtraControllerBase* host() const { return m_SlotMachineExtraController.Get(); }

    std::vector<PrizeData> m_Prizes;
    Engine::Ref<Engine::GameObject> m_MachineContainer;
    Engine::Ref<Engine::GameObject> m_StopButton;
    Engine::Ref<Engine::GameObject> m_OneMoreButton;
    Engine::Ref<Engine::GameObject> m_NoThanks;
    float m_DelayAfterStopWin = 0.5f;   // seconds between the last lock of a win and its window
    float m_DelayAfterStopFail = 0.25f; // seconds between a loss and the one-more offer
    Engine::Ref<Engine::Text> m_Title;  // shows the coin prize
    Engine::Ref<SlotPrizeWindowCoins> m_SlotPrizeWindowCoins;
    Engine::Ref<Engine::Animator> m_HandAnimator;
    Engine::Ref<SlotMachineExtraControllerBase> m_SlotMachineExtraController;
    Engine::Ref<OneMoreController> m_OneMoreController;

    std::int32_t m_CoinCount = 0;
    bool m_IsButtonWorks = true;
    std::vector<Engine::Ref<SlotLine>> m_SlotLines;
    std::vector<std::size_t> m_Decided;
    eState m_State = eState::WaitInit;
    Engine::RoutineHandle m_NoThanksRoutine;
    Engine::RoutineHandle m_FlowRoutine;
};
LUMO_ENUM_NAMES(SlotMachineV2::eState, WaitInit, ShowStop, ShowOneMore, Spin, ShowPrize)

} // namespace Lumo::Game::UI
