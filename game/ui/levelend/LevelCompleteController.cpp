/*
 * Runs a claim from the shown reward to the reset. The plain button and the paid video both end in
 * claim, which opens the ledger entry, tells the listeners and starts the panel's flight;
 * claimCompleted finishes the level when the flight calls back.
 */
#include "game/ui/levelend/LevelCompleteController.h"

#include "engine/assets/Reflector.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelData.h"
#include "game/managers/ClaimLedger.h"
#include "game/managers/GameManager.h"
#include "game/ui/levelend/Button_ClaimMoney_RV_1.h"
#include "game/ui/levelend/ClaimPanel.h"

#include <string>

namespace Lumo::Game::UI
{

using Managers::ClaimLedger;

namespace
{
std::int32_t levelReward()
{
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    return config != nullptr ? config->SettingsData.LevelCompleteSimple.CoinCount()
                             : Data::LevelCompleteSimpleData{}.CoinCount();
}
} // namespace

void LevelCompleteController::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_ClaimPanel", m_ClaimPanel);
    io_Reflector.Field("m_ClaimMultiplied", m_ClaimMultiplied);
}

void LevelCompleteController::OnEnable()
{
    m_NoThanksPressed = false;
    const std::int32_t reward = levelReward();
    if (ClaimPanel* const panel = m_ClaimPanel.Get())
        panel->SetText(std::to_string(reward));
    if (OrvaneSDKSlim::Button_ClaimMoney_RV_1* const multiplied = m_ClaimMultiplied.Get())
    {
        // The button adds callbacks to those it has, so without the reset each opening would leave
        // one more claim callback on it.
        multiplied->ResetEvents();
        // The amount is read when the reward is granted, not here, because the multiplier is
        // picked at that point: a reward of 50 at x3 claims 150.
        multiplied->Set(
            reward, {},
            [this, multiplied] { claim(multiplied->ShownAmount(), multiplied->MoneyMultiplier()); }, {}, {});
    }
}

void LevelCompleteController::ClaimSimpleDown()
{
    claim(levelReward(), 1);
}

void LevelCompleteController::claim(const std::int32_t i_Coins, const std::int32_t i_Multiplier)
{
    ClaimPanel* const panel = m_ClaimPanel.Get();
    // Checked before the flag is set: an inactive panel would never call back, and the claim would
    // stay under way.
    if (m_NoThanksPressed || panel == nullptr || !panel->GetGameObject().ActiveInHierarchy())
        return;
    m_NoThanksPressed = true;
    const std::int32_t level = Data::LevelData::Level();
    ClaimLedger::Begin(level, i_Coins);
    ClaimStartedListeners.Invoke(level, i_Coins, i_Multiplier);
    panel->SetCredit(&ClaimLedger::Credit);
    panel->StartEarnAnimation(i_Coins, [this] { claimCompleted(); });
}

void LevelCompleteController::claimCompleted()
{
    Managers::GameManager* const manager = Managers::GameManager::Instance();
    if (manager == nullptr)
        return;
    // LevelCompleted runs while Level() still gives the level just won; the index moves on after
    // it, and the reset comes last so that it sees the new level.
    manager->LevelCompleted();
    Data::LevelData::SetLevel(Data::LevelData::Level() + 1);
    ClaimLedger::Settle();
    manager->ResetGame();
}

} // namespace Lumo::Game::UI
