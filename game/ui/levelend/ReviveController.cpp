/*
 * Times a revive offer and carries out its one use. OnEnable picks the look and restarts the
 * clock, Update advances it and hides the popup on expiry, and ReviveDown spends coins or asks for
 * a video before continueLevel resumes play. The press and the expiry share m_WasRevive: whichever
 * comes first sets it and shuts out the other until the next OnEnable.
 */
#include "game/ui/levelend/ReviveController.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/menus/MenuObject.h"
#include "game/data/GameConfig.h"
#include "game/managers/AdsHelperManager.h"
#include "game/managers/CoinManager.h"
#include "game/managers/GameManager.h"

#include <string>

namespace Lumo::Game::UI
{

using Managers::CoinManager;

namespace
{
Data::ReviveData reviveData()
{
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    return config != nullptr ? config->SettingsData.Revive : Data::ReviveData{};
}

void setActive(const Engine::Ref<Engine::GameObject>& i_Object, const bool i_Active)
{
    if (Engine::GameObject* const object = i_Object.Get())
        object->SetActive(i_Active);
}
} // namespace

void ReviveController::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Progress", m_Progress);
    io_Reflector.Field("m_Buttons", m_Buttons);
    io_Reflector.Field("m_MenuObjectSelf", m_MenuObjectSelf);
    io_Reflector.Field("m_Cost", m_Cost);
    io_Reflector.Field("m_GraphicRV", m_GraphicRV);
    io_Reflector.Field("m_GraphicCoins", m_GraphicCoins);
}

ReviveController::eReviveType ReviveController::EffectiveType()
{
    // Worked out anew on each call, so a press follows the wallet as it is then, even if it
    // changed since OnEnable chose the graphic.
    const Data::ReviveData data = reviveData();
    return data.ReviveType == eReviveType::Coins && CoinManager::Instance().CanSpend(data.ReviveCost)
               ? eReviveType::Coins
               : eReviveType::RV;
}

void ReviveController::OnEnable()
{
    const eReviveType type = EffectiveType();
    setActive(m_GraphicRV, type == eReviveType::RV);
    setActive(m_GraphicCoins, type == eReviveType::Coins);
    if (Engine::Text* const cost = m_Cost.Get())
        cost->SetText("$" + std::to_string(reviveData().ReviveCost));
    m_TimeNow = 0.0f;
    m_WasRevive = false;
    refresh();
}

void ReviveController::refresh()
{
    const Data::ReviveData data = reviveData();
    // With a Time of 5 and 2 seconds gone the fill is (5 - 2) / 5 = 0.6; a Time of zero or less
    // gives an empty fill instead of a division by zero.
    if (Engine::Image* const progress = m_Progress.Get())
        progress->SetFillAmount(data.Time > 0.0f ? (data.Time - m_TimeNow) / data.Time : 0.0f);
    showButtons();
}

void ReviveController::showButtons()
{
    setActive(m_Buttons, m_TimeNow > reviveData().TimeToShowButtons);
}

void ReviveController::Update()
{
    // The clock keeps running after a press, but refresh is then skipped, so the fill stays where
    // it was.
    m_TimeNow += Engine::Time::UnscaledDeltaTime();
    if (!m_WasRevive)
        refresh();
    showButtons();
    if (m_TimeNow > reviveData().Time && !m_WasRevive)
    {
        m_WasRevive = true;
        if (MenuObject* const self = m_MenuObjectSelf.Get())
            self->StartHideAnimation();
    }
}

void ReviveController::ReviveDown()
{
    if (m_WasRevive)
        return;
    // Marked before the video is requested, so neither a second press nor the countdown can act
    // while it plays.
    m_WasRevive = true;
    const std::int32_t cost = reviveData().ReviveCost;
    if (EffectiveType() == eReviveType::RV)
    {
        // The callback captures nothing and continueLevel is static, so the result does not depend
        // on this popup still existing.
        Managers::AdsHelperManager::Instance().ShowRewardVideo(Placement,
                                                               [](const bool i_IsRVSuccess)
                                                               {
                                                                   if (i_IsRVSuccess)
                                                                       continueLevel(eReviveType::RV, 0);
                                                               });
        return;
    }
    if (!CoinManager::Instance().CanSpend(cost))
        return;
    CoinManager::Instance().AddCoin(-cost);
    continueLevel(eReviveType::Coins, cost);
}

void ReviveController::continueLevel(const eReviveType i_Type, const std::int32_t i_Spent)
{
    Managers::GameManager* const manager = Managers::GameManager::Instance();
    if (manager == nullptr)
        return;
    RevivedListeners.Invoke(i_Type, i_Spent);
    manager->LevelContinue();
}

} // namespace Lumo::Game::UI
