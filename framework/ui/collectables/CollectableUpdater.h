#pragma once
// The HUD counter that follows the stored balance of its collectable type: on every change it
// shows the new balance (popping its icon when its receive settings say so) and plays a short burst
// of pooled icons around itself, sized by the change. Only one burst routine runs at a time; a new
// change replaces it, and icons already out finish their bursts.

#include "engine/core/Routine.h"
#include "framework/core/CollectableAnimationEnums.h"
#include "framework/core/CollectableReceiveAnimData.h"
#include "framework/core/eCollectableType.h"
#include "framework/ui/collectables/CollectableContainer.h"

namespace OrvaneSDKSlim
{

class CollectableUpdater : public CollectableContainer
{
public:
    eCollectableType CollectableType() const { return m_CollectableType; }
    // The change the burst is played for, after the receive settings' show mode.
    static std::int32_t ShownChange(std::int32_t i_Earn, eShowMode i_Mode);

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void amountChanged(eCollectableType i_Type, std::int32_t i_Earn, std::int32_t i_Result);
    Lumo::Engine::Routine receive(ReceiveAnimData i_Data, std::int32_t i_Amount, bool i_IsIncrease);

    eCollectableType m_CollectableType = eCollectableType::Coin;
    eCollectableReceiveAnimType m_ReceiverType = eCollectableReceiveAnimType::Default;
    bool m_IsOverrideAnimData = false;
    ReceiveAnimData m_OverrideAnimData;
    Lumo::Engine::RoutineHandle m_ReceiveRoutine;
};

} // namespace OrvaneSDKSlim
