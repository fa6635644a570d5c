#pragma once
// What both collectable senders do: split an amount over pooled icons, fly them one after another
// from a source rectangle into a counter's move target, and keep the send's sums, so that the
// completion callback runs at the landing that completes the amount and each landing plays its
// haptic (at most one per cool-down). A new send starts the sums over and replaces the callback.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/CollectableSendAnimData.h"
#include "framework/core/eCollectableType.h"
#include "framework/ui/collectables/SendProgress.h"

#include <functional>

namespace Lumo::Engine
{
class RectTransform;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class CollectableUI;
class CollectableUpdater;

class CollectableSenderBase : public Lumo::Engine::Component
{
public:
    const SendProgress& Progress() const { return m_Progress; }

protected:
    // Starts the send; with no icon to send (a count of 0) the callback never runs.
    void StartSend(eCollectableType i_Type, std::int32_t i_Amount, const SendAnimData& i_Data,
                   Lumo::Engine::RectTransform& i_Source, CollectableUpdater* i_Target,
                   std::function<void()> i_Callback);
    // After each icon has left, with the sum sent so far.
    virtual void OnIconSent(std::int32_t i_SentSum);

private:
    Lumo::Engine::Routine send(eCollectableType i_Type, std::int32_t i_Amount, SendAnimData i_Data,
                               Lumo::Engine::Ref<Lumo::Engine::RectTransform> i_Source,
                               Lumo::Engine::Ref<Lumo::Engine::RectTransform> i_Target);
    void landed(CollectableUI& i_Icon);

    SendProgress m_Progress;
};

} // namespace OrvaneSDKSlim
