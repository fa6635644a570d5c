/*
 * Drives one shop icon from tap to redraw, while the concrete icon supplies the entry, its price
 * and its ownership. Both button handlers tell the page through DownListeners, act on the entry,
 * then call UpdateGraphic. Between OnEnable and OnDisable the icon also listens to catalogue and
 * wallet events, which reach the same redraw through refresh.
 */
#include "game/ui/shop/ShopIconBase.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/SoundManager.h"
#include "game/managers/CoinManager.h"

namespace Lumo::Game::UI
{

using Managers::CoinManager;

namespace
{
void setActive(const Engine::Ref<Engine::GameObject>& i_Object, const bool i_Active)
{
    if (Engine::GameObject* const object = i_Object.Get())
        object->SetActive(i_Active);
}

void playClickSound()
{
    if (OrvaneSDKSlim::SoundManager* const sound = OrvaneSDKSlim::SoundManager::Instance())
        sound->PlayUIClickSound();
}
} // namespace

void ShopIconBase::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Icon", m_Icon);
    io_Reflector.Field("m_Rays", m_Rays);
    io_Reflector.Field("m_Costs", m_Costs);
    io_Reflector.Field("m_Buy", m_Buy);
    io_Reflector.Field("m_NoCoins", m_NoCoins);
    io_Reflector.Field("m_Current", m_Current);
    io_Reflector.Field("m_Owned", m_Owned);
}

void ShopIconBase::OnEnable()
{
    subscribeCatalogue();
    CoinManager::CoinPickUpListeners.Add(this, [this](std::int32_t, std::int32_t) { refresh(); });
}

void ShopIconBase::OnDisable()
{
    unsubscribeCatalogue();
    CoinManager::CoinPickUpListeners.RemoveAll(this);
}

void ShopIconBase::refresh()
{
    if (GetGameObject().ActiveInHierarchy())
        UpdateGraphic();
}

bool ShopIconBase::IsSelected() const
{
    const Engine::GameObject* const rays = m_Rays.Get();
    // The rays object doubles as the selection state, so an icon without one never counts as
    // selected.
    return rays != nullptr && rays->ActiveSelf();
}

void ShopIconBase::SetSelected(const bool i_Selected)
{
    setActive(m_Rays, i_Selected);
}

void ShopIconBase::UpdateGraphic()
{
    if (!HasEntry())
        return;
    if (Engine::Image* const icon = m_Icon.Get())
        icon->SetSprite(EntryIcon());
    // All four looks go off first, so the single one switched on below replaces whatever the last
    // draw left.
    for (const Engine::Ref<Engine::GameObject>* state : {&m_Buy, &m_NoCoins, &m_Current, &m_Owned})
        setActive(*state, false);
    const std::string price = "$" + std::to_string(EntryPrice());
    for (const Engine::Ref<Engine::Text>& cost : m_Costs)
        if (Engine::Text* const text = cost.Get())
            text->SetText(price);
    // Ownership is tested before the wallet: an owned entry shows worn or owned whatever the
    // balance, and only a locked one priced at 500 asks whether 500 can be spent.
    if (IsEntryOpen())
        setActive(EntryName() == WornName() ? m_Current : m_Owned, true);
    else
        setActive(CoinManager::Instance().CanSpend(EntryPrice()) ? m_Buy : m_NoCoins, true);
}

void ShopIconBase::DownSelect()
{
    if (!HasEntry())
        return;
    DownListeners.Invoke(*this);
    playClickSound();
    if (IsEntryOpen())
        Wear();
    UpdateGraphic();
}

void ShopIconBase::DownBuy()
{
    if (!HasEntry())
        return;
    DownListeners.Invoke(*this);
    playClickSound();
    if (Buy())
    {
        Wear();
        // Raised a second time because the first call ran while the entry was still locked; now
        // the page shows it as owned and withdraws its try offer.
        DownListeners.Invoke(*this);
        bought();
    }
    UpdateGraphic();
}

} // namespace Lumo::Game::UI
