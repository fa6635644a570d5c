#pragma once
// A coin icon flying to the HUD coin counter, always a child of the element it flies to, so its
// target is its parent's origin. A pick-up flight (a collected gem) runs on real time, so slow
// motion does not slow it; a reward flight (level end, slot machine) grows, hops, shrinks and flies
// on game time and tells its caller how long it takes. Landing credits the wallet with the icon's
// coins, then parks the icon (inactive, for the next flight). A game reset parks flying icons
// without crediting them. Take() hands out a parked icon of a parent before copying the template.

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace Lumo::Engine
{
class RectTransform;
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class CoinEarnIcon : public Engine::Component
{
public:
    // A parked icon under the parent, active again, or a new copy of the template there; null when
    // the template holds no icon.
    static CoinEarnIcon* Take(Engine::Transform& io_Parent, const Engine::TemplateRef<>& i_Template);

    // The pick-up flight: to the parent's origin over i_Time seconds of real time.
    void Init(std::int32_t i_CoinCost, float i_Time);
    // The reward flight; answers the seconds of game time until it lands and credits.
    float ClaimV4Animation(std::int32_t i_CoinCost);
    // Who takes this flight's coins when it lands, in place of the wallet's AddCoin (a level's
    // reward claim stores each credit with what the claim still owes); back to the wallet once parked.
    void SetCredit(std::function<void(std::int32_t)> i_Credit) { m_Credit = std::move(i_Credit); }

    bool IsFlying() const { return m_PickupTween.IsActive() || m_ClaimSequence.IsActive(); }
    std::int32_t CoinCost() const { return m_CoinCost; }

    void Reflect(Engine::Reflector& io_Reflector);

    Engine::Ref<Engine::RectTransform> RootRectTransform;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void prepare(std::int32_t i_CoinCost);
    void land();
    void park();
    void gameReset();

    std::int32_t m_CoinCost = 0;
    std::function<void(std::int32_t)> m_Credit;
    Engine::Tween m_PickupTween;
    Engine::Sequence m_ClaimSequence;
};

} // namespace Lumo::Game::UI
