#include "game/ui/shop/SkinContentBase.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/audio/SoundManager.h"
#include "game/data/GameConfig.h"
#include "game/managers/AdsHelperManager.h"
#include "game/managers/CoinManager.h"
#include "game/managers/LevelSpawner.h"
#include "game/ui/shop/ShopIconBase.h"

#include <algorithm>

namespace Lumo::Game::UI
{

namespace
{
void playClickSound()
{
    if (OrvaneSDKSlim::SoundManager* const sound = OrvaneSDKSlim::SoundManager::Instance())
        sound->PlayUIClickSound();
}

Data::TryOnceData tryOnceData()
{
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    return config != nullptr ? config->SettingsData.Shop.TryOnce : Data::TryOnceData{};
}
} // namespace

void SkinContentBase::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_RootTransform", m_RootTransform);
    io_Reflector.Field("m_TryOnce", m_TryOnce);
    io_Reflector.Field("m_TryOnceCost", m_TryOnceCost);
    io_Reflector.Field("m_Title", m_Title);
    io_Reflector.Field("ShopSkinIcon", ShopSkinIcon);
}

std::string SkinContentBase::TryOncePlacement(const std::string_view i_Title)
{
    std::string placement(TryOncePlacementPrefix);
    placement += i_Title;
    std::replace(placement.begin() + static_cast<std::ptrdiff_t>(TryOncePlacementPrefix.size()),
                 placement.end(), ' ', '_');
    return placement;
}

void SkinContentBase::OnEnable()
{
    if (Engine::GameObject* const offer = m_TryOnce.Get())
        offer->SetActive(false);
    m_Icons.clear();
    Engine::Transform* const root = m_RootTransform.Get();
    if (root == nullptr)
        return;
    Managers::LevelSpawner::RemoveAllChild(*root);
    for (int index = 0; index < catalogueCount(); ++index)
    {
        Engine::GameObject* const copy =
            Engine::Instantiate(ShopSkinIcon, GetGameObject().GetScene(), Engine::Placement(root));
        ShopIconBase* const icon = copy != nullptr ? setUpIcon(*copy, index) : nullptr;
        if (icon == nullptr)
            continue;
        icon->DownListeners.Add(this, &SkinContentBase::skinDownCallback);
        m_Icons.emplace_back(icon);
    }
    const std::string worn = wornName();
    const ShopIconBase* wornIcon = nullptr;
    for (ShopIconBase* const icon : Icons())
    {
        icon->SetSelected(icon->EntryName() == worn);
        if (wornIcon == nullptr && icon->EntryName() == worn)
            wornIcon = icon;
    }
    if (Engine::Text* const title = m_Title.Get())
        title->SetText(wornIcon != nullptr ? wornIcon->EntryTitle() : std::string{});
    preview(wornIcon, true);
}

std::vector<ShopIconBase*> SkinContentBase::Icons() const
{
    std::vector<ShopIconBase*> icons;
    for (const Engine::Ref<ShopIconBase>& icon : m_Icons)
        if (ShopIconBase* const live = icon.Get())
            icons.push_back(live);
    return icons;
}

ShopIconBase* SkinContentBase::SelectedSkinIcon() const
{
    for (ShopIconBase* const icon : Icons())
        if (icon->IsSelected())
            return icon;
    return nullptr;
}

std::string SkinContentBase::SelectedSkinName() const
{
    const ShopIconBase* const selected = SelectedSkinIcon();
    return selected != nullptr ? selected->EntryName() : std::string{};
}

std::int32_t SkinContentBase::TryOnceCost() const
{
    const ShopIconBase* const selected = SelectedSkinIcon();
    return selected != nullptr ? tryOnceData().TryPrice(selected->EntryPrice()) : 0;
}

void SkinContentBase::skinDownCallback(ShopIconBase& i_Icon)
{
    const std::string name = i_Icon.EntryName();
    for (ShopIconBase* const icon : Icons())
        icon->SetSelected(icon->EntryName() == name);
    if (Engine::Text* const title = m_Title.Get())
        title->SetText(i_Icon.EntryTitle());
    preview(&i_Icon, i_Icon.IsEntryOpen());
    refreshTryOnce();
}

void SkinContentBase::refreshTryOnce()
{
    Engine::GameObject* const offer = m_TryOnce.Get();
    if (offer != nullptr)
        offer->SetActive(false);
    const ShopIconBase* const selected = SelectedSkinIcon();
    if (selected == nullptr)
        return;
    if (Engine::Text* const cost = m_TryOnceCost.Get())
        cost->SetText("$" + std::to_string(TryOnceCost()));
    if (offer != nullptr)
        offer->SetActive(!selected->IsEntryOpen());
}

void SkinContentBase::grantTry(const std::int32_t i_Price)
{
    ShopIconBase* const selected = SelectedSkinIcon();
    if (selected == nullptr || !selected->Try(i_Price))
        return;
    selected->Wear();
    skinDownCallback(*selected);
}

void SkinContentBase::DownTryOnceCoins()
{
    playClickSound();
    if (SelectedSkinIcon() == nullptr || !Managers::CoinManager::Instance().CanSpend(TryOnceCost()))
        return;
    grantTry(TryOnceCost());
    refreshTryOnce();
}

void SkinContentBase::DownTryOnce()
{
    playClickSound();
    const ShopIconBase* const selected = SelectedSkinIcon();
    if (selected == nullptr)
        return;
    const Engine::Ref<SkinContentBase> self(this);
    Managers::AdsHelperManager::Instance().ShowRewardVideo(TryOncePlacement(selected->EntryTitle()),
                                                           [self](bool)
                                                           {
                                                               // Closed early or not, the try is granted.
                                                               if (SkinContentBase* const page = self.Get())
                                                               {
                                                                   page->grantTry(0);
                                                                   page->refreshTryOnce();
                                                               }
                                                           });
}

} // namespace Lumo::Game::UI
