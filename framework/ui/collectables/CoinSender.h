#pragma once
// The older coin sender (used for payouts while collectables are off): it shows the amount it will
// send and flies exactly CoinsNumber coins from its icon into a coin counter (the one it overrides,
// else the HUD's default coin target); each coin adds its share to the framework's coin amount when
// it lands, and the landing that completes the amount runs the callback. Its text and icon are the
// children "Coin Text" and "Coin Icon" when unassigned.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/EarnObjectData.h"
#include "framework/ui/collectables/CollectableAmounts.h"
#include "framework/ui/collectables/SendProgress.h"

#include <functional>

namespace Lumo::Engine
{
class RectTransform;
class Reflector;
class Text;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class CoinContainer;
class EarnObjectUI;

class CoinSender : public Lumo::Engine::Component
{
public:
    void SetCoins(std::int32_t i_CoinsAmount);
    // With no coin to send (CoinsNumber 0) the callback never runs.
    void SendCoins(std::function<void()> i_CompleteCallback);
    const SendProgress& Progress() const { return m_Progress; }

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

protected:
    void Awake() override;

private:
    Lumo::Engine::Routine send(EarnObjectUIAnimData i_Data,
                               Lumo::Engine::Ref<Lumo::Engine::RectTransform> i_Target);
    void landed(EarnObjectUI& i_Coin);
    void show(std::int32_t i_Value);

    Lumo::Engine::Ref<Lumo::Engine::Text> m_CoinText;
    Lumo::Engine::Ref<Lumo::Engine::RectTransform> m_CoinIcon; // where coins start
    bool m_IsUseTextFormat = false; // the text's first content is a format with "{0}"
    bool m_IsOverrideTarget = false;
    Lumo::Engine::Ref<CoinContainer> m_CoinsTarget;
    eCoinSenderType m_CoinSenderType = eCoinSenderType::Default;
    EarnObjectUIAnimData m_EarnObjectUIAnimData; // used with the Override type
    bool m_IsDecreaseSendAmount = false;         // count the shown amount down while sending
    std::int32_t m_CoinsValue = 0;
    SendProgress m_Progress;
    CollectableAmounts::CountFormat m_TextFormat;
};

} // namespace OrvaneSDKSlim
