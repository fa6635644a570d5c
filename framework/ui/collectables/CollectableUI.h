#pragma once
// A pooled flying icon of the collectable system. A sender takes one from the pool, places it on
// its source and flies it into a counter; when it lands it credits its Value to the stored balance
// of its type, goes back to the pool and tells the sender. A counter's receive burst uses the same
// icons but never touches the balance. An icon parked while flying (a game reset parks every pooled
// object) stops its flight and credits nothing.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/core/CollectableReceiveAnimData.h"
#include "framework/core/CollectableSendAnimData.h"
#include "framework/core/eCollectableType.h"

#include <cstdint>
#include <functional>

namespace Lumo::Engine
{
class Image;
class RectTransform;
class Reflector;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class CollectableUI : public Lumo::Engine::Component
{
public:
    using MoveCompleteCallback = std::function<void(CollectableUI&)>;

    virtual eCollectableType CollectableType() const { return m_CollectableType; }

    // Stops what it was doing and sits on the source, upright, opaque, with the type's sprite.
    void Initialize(const Lumo::Engine::RectTransform& i_Source, eCollectableType i_Type);
    void SendLinear(const LinearFlightData& i_Data, const Lumo::Engine::RectTransform& i_Target,
                    MoveCompleteCallback i_Callback);
    void SendBurst(const BurstFlightData& i_Data, const Lumo::Engine::RectTransform& i_Target,
                   MoveCompleteCallback i_Callback);
    void Receive(const ReceiveBurstAnimData& i_Data);

    Lumo::Engine::RectTransform* Rect() const { return m_RectTransform.Get(); }
    bool IsFlying() const { return m_AnimSequence.IsActive(); }

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    std::int32_t Value = 0; // what this icon credits when it lands

protected:
    void Awake() override;
    void OnDisable() override;
    virtual void OnSendComplete();
    virtual void OnReceiveComplete();

private:
    void stop();
    void backToPool();

    Lumo::Engine::Ref<Lumo::Engine::RectTransform> m_RectTransform;
    Lumo::Engine::Ref<Lumo::Engine::Image> m_Image;
    eCollectableType m_CollectableType = eCollectableType::Coin;
    MoveCompleteCallback m_MoveCompleteCallback;
    Lumo::Engine::Sequence m_AnimSequence;
};

} // namespace OrvaneSDKSlim
