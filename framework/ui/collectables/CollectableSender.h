#pragma once
// A sender placed on an interface element (a reward button) that shows the amount it will send and
// flies it, as collectable icons, from its icon into a counter: the counter it overrides, else the
// HUD's default counter of its type. With m_IsDecreaseSendAmount its text counts down as icons
// leave. Its text and icon are found by child name when unassigned ("Collectable Text" or "Coin
// Text", "Collectable Icon" or "Coin Icon").

#include "framework/core/CollectableAnimationEnums.h"
#include "framework/ui/collectables/CollectableAmounts.h"
#include "framework/ui/collectables/CollectableSenderBase.h"

namespace Lumo::Engine
{
class Reflector;
class Text;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class CollectableSender : public CollectableSenderBase
{
public:
    // The amount to send, shown on the text.
    void Set(std::int32_t i_Amount);
    // Sends the amount from the sender's icon (or from any rectangle).
    void Send(std::function<void()> i_Callback);
    void Send(Lumo::Engine::RectTransform& i_Source, std::function<void()> i_Callback);

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

protected:
    void Awake() override;
    void OnIconSent(std::int32_t i_SentSum) override;

private:
    void show(std::int32_t i_Value);

    Lumo::Engine::Ref<Lumo::Engine::RectTransform> m_RectTransform;
    Lumo::Engine::Ref<Lumo::Engine::Text> m_CollectableText;
    Lumo::Engine::Ref<Lumo::Engine::RectTransform> m_CollectableIcon; // where icons start
    eCollectableType m_CollectableType = eCollectableType::Coin;
    eCollectableSendAnimType m_AnimType = eCollectableSendAnimType::Default;
    bool m_IsOverrideTarget = false;
    Lumo::Engine::Ref<CollectableUpdater> m_OverrideTarget;
    bool m_IsOverrideAnimData = false;
    SendAnimData m_OverrideAnimData;
    bool m_IsDecreaseSendAmount = false; // count the shown amount down while sending
    bool m_IsUseTextFormat = false;      // the text's first content is a format with "{0}"
    bool m_IsHideBigNumbers = true;      // abbreviate 10,000 and more in a format
    std::int32_t m_CollectableAmount = 0;
    CollectableAmounts::CountFormat m_TextFormat;
};

} // namespace OrvaneSDKSlim
