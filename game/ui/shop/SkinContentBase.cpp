/*
 * Builds a page of icons from a catalogue and keeps the highlight, title, preview and try offer in
 * step with the selected one. OnEnable spawns the icons and hooks their DownListeners to
 * skinDownCallback, through which later taps, purchases and granted tries pass. The page stores no
 * selection of its own: it looks for the icon that reports itself selected, so highlights have to
 * be set before the offer or its price is worked out.
 */
#include "game/ui/shop/SkinContentBase.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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
    // Without a loaded configuration the default-constructed try settings are used.
    return config != nullptr ? config->SettingsData.Shop.TryOnce : Data::TryOnceData{};
}
} // namespace

void SkinContentBase::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_RootTransform", m_RootTransform);
    io_Reflector.Field("m_TryOnce", m_TryOnce);
    io_Reflector.Field("m_TryOnceCost", m_TryOnceCost);
    io_Reflector.Field("m_Title", m_Title);
    io_Reflector.Field("m_PreviewIcon", m_PreviewIcon);
    io_Reflector.Field("ShopSkinIcon", ShopSkinIcon);
    io_Reflector.Field("m_Columns", m_Columns);
    io_Reflector.Field("m_CellSize", m_CellSize);
}

// Centres each row on the container's top middle. With 3 columns and 300 by 320 cells, index 5 is
// row 1, column 2; half is 1, so the icon lands at x = (2 - 1) * 300 = 300 and y = -(1 + 0.5) *
// 320 = -480.
void SkinContentBase::place(Engine::GameObject& io_Icon, const int i_Index) const
{
    Engine::RectTransform* const rect = io_Icon.GetComponent<Engine::RectTransform>();
    if (rect == nullptr)
        return;
    // At least one column, since the count divides the index below.
    const int columns = std::max(m_Columns, 1);
    const int row = i_Index / columns;
    const int column = i_Index % columns;
    const float half = static_cast<float>(columns - 1) * 0.5f;
    rect->SetAnchorMin(glm::vec2(0.5f, 1.0f));
    rect->SetAnchorMax(glm::vec2(0.5f, 1.0f));
    rect->SetAnchoredPosition(glm::vec2((static_cast<float>(column) - half) * m_CellSize.x,
                                        -(static_cast<float>(row) + 0.5f) * m_CellSize.y));
}

std::string SkinContentBase::TryOncePlacement(const std::string_view i_Title)
{
    std::string placement(TryOncePlacementPrefix);
    placement += i_Title;
    // Replacement starts after the prefix, so only the title's spaces change: "Red Fox" gives
    // "RV_TryOnce_Skin_Red_Fox".
    std::replace(placement.begin() + static_cast<std::ptrdiff_t>(TryOncePlacementPrefix.size()),
                 placement.end(), ' ', '_');
    return placement;
}

void SkinContentBase::OnEnable()
{
    // Nobody has tapped yet, so the offer starts hidden; skinDownCallback brings it back for a
    // locked entry.
    if (Engine::GameObject* const offer = m_TryOnce.Get())
        offer->SetActive(false);
    // Emptied before the root check, so a page without a container ends up with no icons instead
    // of the previous set.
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
        // The cell follows the catalogue index, not the number of icons made, so a skipped entry
        // does not shift those after it.
        place(*copy, index);
        // Named as its entry, so scripts and tools find an icon by the skin's name.
        copy->SetName(icon->EntryName());
        icon->DownListeners.Add(this, &SkinContentBase::skinDownCallback);
        m_Icons.emplace_back(icon);
    }
    const std::string worn = wornName();
    const ShopIconBase* wornIcon = nullptr;
    for (ShopIconBase* const icon : Icons())
    {
        // Names decide the match: if two entries share the worn name both light up, but the first
        // supplies the title and preview. If none matches, show receives null and clears them.
        icon->SetSelected(icon->EntryName() == worn);
        if (wornIcon == nullptr && icon->EntryName() == worn)
            wornIcon = icon;
    }
    // Dancing can be passed as true outright because the icon shown here is the worn one.
    show(wornIcon, true);
}

void SkinContentBase::show(const ShopIconBase* const i_Icon, const bool i_Dance)
{
    if (Engine::Text* const title = m_Title.Get())
        title->SetText(i_Icon != nullptr ? i_Icon->EntryTitle() : std::string{});
    if (Engine::Image* const icon = m_PreviewIcon.Get())
    {
        icon->SetSprite(i_Icon != nullptr ? i_Icon->EntryIcon() : Engine::AssetRef<Engine::Sprite>{});
        // The image object is hidden with no entry, rather than left on with an empty sprite.
        icon->GetGameObject().SetActive(i_Icon != nullptr);
    }
    preview(i_Icon, i_Dance);
}

// Resolves the stored references on each call and drops those whose icon no longer exists, so
// callers get no null pointers. The pointers are meant for immediate use, not for keeping.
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
    // The try price is derived from the selected entry's full price by the shop settings.
    return selected != nullptr ? tryOnceData().TryPrice(selected->EntryPrice()) : 0;
}

void SkinContentBase::skinDownCallback(ShopIconBase& i_Icon)
{
    const std::string name = i_Icon.EntryName();
    // Selecting by name over all icons also clears the previous highlight, which keeps the
    // selection to one name.
    for (ShopIconBase* const icon : Icons())
        icon->SetSelected(icon->EntryName() == name);
    show(&i_Icon, i_Icon.IsEntryOpen());
    // Has to follow the loop above, because the offer is worked out from whichever icon is now
    // highlighted.
    refreshTryOnce();
}

void SkinContentBase::refreshTryOnce()
{
    Engine::GameObject* const offer = m_TryOnce.Get();
    // Hidden first so that the early return for no selection leaves no stale offer on screen.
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

// Wears the selected entry only once its try has gone through; a refused try leaves the worn skin
// and the page as they were. It then takes the same path as a tap, so title, preview and offer
// reflect the new state.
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
    // An unaffordable try ends here, before anything is spent or worn.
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
    // The video finishes later, when the page may be gone, so the callback holds a Ref and checks
    // it instead of capturing this.
    const Engine::Ref<SkinContentBase> self(this);
    Managers::AdsHelperManager::Instance().ShowRewardVideo(TryOncePlacement(selected->EntryTitle()),
                                                           [self](bool)
                                                           {
                                                               // Closed early or not, the try is granted.
                                                               if (SkinContentBase* const page = self.Get())
                                                               {
                                                                   // Price 0 marks a try paid with a video, so the
                                                                   // wallet is not touched.
                                                                   page->grantTry(0);
                                                                   page->refreshTryOnce();
                                                               }
                                                           });
}

} // namespace Lumo::Game::UI
