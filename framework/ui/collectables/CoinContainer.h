#pragma once
// The older coin interface's counters. CoinContainer is a collectable counter whose numbers are
// never abbreviated; CoinUpdater follows the framework's coin amount (popping its icon on each
// change with AutoPopAnimation) while collectables are off. The HUD's default coin target, where
// coin senders fly unless told otherwise, is installed by the HUD.

#include "framework/ui/collectables/CollectableContainer.h"

#include <functional>

namespace OrvaneSDKSlim
{

class CoinContainer : public CollectableContainer
{
public:
    CoinContainer() { m_IsHideBigNumbers = false; }

    Lumo::Engine::RectTransform* CoinMoveTarget() const { return MoveTarget(); }
    void SetCoins(std::int32_t i_Value, bool i_PopAnim) { SetCollectableValue(i_Value, i_PopAnim); }

    using DefaultTargetSource = std::function<Lumo::Engine::RectTransform*()>;
    // The HUD's default coin target; null while no HUD installed one.
    static Lumo::Engine::RectTransform* DefaultCoinsTarget()
    {
        return s_DefaultTarget ? s_DefaultTarget() : nullptr;
    }
    static void SetDefaultCoinsTarget(DefaultTargetSource i_Source) { s_DefaultTarget = std::move(i_Source); }

private:
    static inline DefaultTargetSource s_DefaultTarget;
};

class CoinUpdater : public CoinContainer
{
public:
    bool AutoPopAnimation = true; // pop the icon on every change

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void CoinsChanged(std::int32_t i_Amount);
};

} // namespace OrvaneSDKSlim
