#pragma once
// The level-complete screen's claim: it shows the level's reward and, on the claim button (or the
// video claim with its multiplier arrow), flies the reward into the wallet; only once every coin
// has landed is the level counted as won, the level index advanced and the game reset for the
// next level. A second claim while one is under way is ignored. The claim is recorded in the
// ClaimLedger, so a quit during the flight neither pays twice nor loses coins (the level-won
// screen settles an interrupted claim at the next start).

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace Lumo::Engine
{
class Reflector;
}

namespace OrvaneSDKSlim
{
class Button_ClaimMoney_RV_1;
}

namespace Lumo::Game::UI
{

class ClaimPanel;

class LevelCompleteController : public Engine::Component
{
public:
    // (level, coins, multiplier) when a claim starts; the multiplier is 1 for the plain claim.
    static inline Engine::Event<std::int32_t, std::int32_t, std::int32_t> ClaimStartedListeners;

    // Bound to the claim button.
    void ClaimSimpleDown();
    bool IsClaiming() const { return m_NoThanksPressed; }

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void OnEnable() override;

private:
    void claim(std::int32_t i_Coins, std::int32_t i_Multiplier);
    void claimCompleted();

    Engine::Ref<ClaimPanel> m_ClaimPanel;
    // The claim multiplied by the arrow for a rewarded video; optional.
    Engine::Ref<OrvaneSDKSlim::Button_ClaimMoney_RV_1> m_ClaimMultiplied;
    bool m_NoThanksPressed = false; // a claim is under way
};

} // namespace Lumo::Game::UI
