#pragma once
// A pooled flying object of the older coin interface. It flies the same linear and burst flights
// as the collectable icons; EarnCoinUI, the flying coin, adds its CoinCost to the framework's coin
// amount when it lands. Parked while flying (every game reset parks pooled objects), it stops and
// credits nothing.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/core/EarnObjectData.h"

#include <functional>

namespace Lumo::Engine
{
class RectTransform;
class Reflector;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class EarnObjectUI : public Lumo::Engine::Component
{
public:
    using MoveCompleteCallback = std::function<void(EarnObjectUI&)>;

    // Places it on the source and flies it into the target in the mode of the data.
    void Animate(const Lumo::Engine::RectTransform& i_Source, const Lumo::Engine::RectTransform& i_Target,
                 const EarnObjectUIAnimData& i_Data, MoveCompleteCallback i_Callback);
    bool IsFlying() const { return m_AnimSequence.IsActive(); }

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

protected:
    void OnDisable() override;
    // Back to the pool, then the landing callback.
    virtual void OnAnimComplete();
    virtual void SetRefs();
    void Awake() override;

private:
    Lumo::Engine::Ref<Lumo::Engine::RectTransform> m_RectTransform;
    MoveCompleteCallback m_MoveCompleteCallback;
    Lumo::Engine::Sequence m_AnimSequence;
};

class EarnCoinUI : public EarnObjectUI
{
public:
    std::int32_t CoinCost = 0; // what it adds to the coin amount when it lands

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

protected:
    void OnAnimComplete() override;
};

} // namespace OrvaneSDKSlim
