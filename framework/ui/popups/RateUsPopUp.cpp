/*
 * Decides whether to ask for a rating, shows the popup and handles the answer. A request passes
 * the remote switch, the mode, the level list, the stored black list and the stored permission
 * before the canvas root is activated. Showing lights the stars and binds the buttons, whose
 * callbacks log the answer and hide the root again. The rating has no variable of its own: it is
 * read back from the sprites on the star images. The black list and the permission are kept in
 * Prefs, apart from the popup object.
 */
#include "framework/ui/popups/RateUsPopUp.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/RemoteConfigAccess.h"
#include "framework/core/GameSettings.h"
#include "framework/core/Prefs.h"
#include "framework/core/StorageKeys.h"
#include "framework/ui/buttons/ExtendedButton.h"
#include "framework/ui/popups/StorePage.h"

#include <algorithm>
#include <fmt/format.h>

namespace OrvaneSDKSlim
{

namespace
{
std::string BlackListEntry(std::int32_t i_Level)
{
    // The underscores on both sides keep levels apart in the joined string: after levels 5 and 15
    // it holds "_5__15_", and a search for "_1_" finds nothing.
    return fmt::format("_{}_", i_Level);
}
} // namespace

void RateUsPopupSchema::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("PanelBg", PanelBg);
    io_Reflector.Field("TitleBg", TitleBg);
    io_Reflector.Field("TitleTextColor", TitleTextColor);
    io_Reflector.Field("StarOn", StarOn);
    io_Reflector.Field("StarOff", StarOff);
    io_Reflector.Field("YesButtonBg", YesButtonBg);
    io_Reflector.Field("YesButtonTextColor", YesButtonTextColor);
}

RateUsPopUp* RateUsPopUp::Current()
{
    return s_Current.Get();
}

void RateUsPopUp::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    // The names are strings of their own, so renaming a member does not change them.
    // m_IsShownRateUs is left out, being the result of the last request only.
    io_Reflector.Field("ButtonLater", ButtonLater);
    io_Reflector.Field("ButtonNo", ButtonNo);
    io_Reflector.Field("ButtonYes", ButtonYes);
    io_Reflector.Field("CanvasRoot", CanvasRoot);
    io_Reflector.Field("Schemas", Schemas);
    io_Reflector.Field("SelectedSchema", SelectedSchema);
    io_Reflector.Field("StarsOnByDefault", StarsOnByDefault);
    io_Reflector.Field("PanelBg", PanelBg);
    io_Reflector.Field("TitleBg", TitleBg);
    io_Reflector.Field("TitleText", TitleText);
    io_Reflector.Field("Stars", Stars);
    io_Reflector.Field("StarsButtons", StarsButtons);
    io_Reflector.Field("YesButtonBg", YesButtonBg);
    io_Reflector.Field("YesButtonTextColor", YesButtonTextColor);
    io_Reflector.Field("Message", Message);
    io_Reflector.Field("m_RepaintCanvas", m_RepaintCanvas);
}

void RateUsPopUp::Awake()
{
    s_Current = this;
}

void RateUsPopUp::OnDestroy()
{
    // Clears the shared reference only if it still points here; another popup that woke later has
    // replaced it and must stay current.
    if (s_Current.Get() == this)
        s_Current = nullptr;
}

bool RateUsPopUp::IsRateUsEnabled() const
{
    return CurrentRemoteConfig().IsRateUsEnabled.Value();
}

ePopupMode RateUsPopUp::RateUsPopupMode() const
{
    const GameSettings* const settings = GameSettings::Instance();
    // Without a settings asset the mode falls back to LevelComplete, but the level list is then
    // empty, so no request gets through.
    return settings != nullptr ? settings->RateUs.RateUsPopupMode : ePopupMode::LevelComplete;
}

std::vector<std::int32_t> RateUsPopUp::RateUsLevels() const
{
    const GameSettings* const settings = GameSettings::Instance();
    return settings != nullptr ? settings->RateUs.RateUsLevels : std::vector<std::int32_t>{};
}

std::string RateUsPopUp::RateUsLevelsBlackList() const
{
    return Prefs::GetString(StorageKeys::RateUsLevelsBlackList);
}

void RateUsPopUp::SetRateUsLevelsBlackList(std::string_view i_Value)
{
    Prefs::SetString(StorageKeys::RateUsLevelsBlackList, i_Value);
}

bool RateUsPopUp::IsAllowedToShow() const
{
    // A player who has never answered has no stored value and counts as allowed, through the
    // default of 1.
    return Prefs::GetInt(StorageKeys::IsAllowedToShow, 1) == 1;
}

void RateUsPopUp::SetIsAllowedToShow(bool i_Value)
{
    Prefs::SetInt(StorageKeys::IsAllowedToShow, i_Value ? 1 : 0);
}

bool RateUsPopUp::TryShowRateUsOnSpecificLevel(std::int32_t i_Level, ePopupMode i_Mode)
{
    // Cleared first, so a refused request does not keep the result of an earlier one.
    m_IsShownRateUs = false;
    const std::vector<std::int32_t> levels = RateUsLevels();
    const std::string entry = BlackListEntry(i_Level);
    // All five conditions must hold. With levels {5, 10} and mode LevelComplete, level 5 after a
    // win passes once; level 6, level 5 at load, or level 5 a second time is refused.
    if (!IsRateUsEnabled() || i_Mode != RateUsPopupMode() ||
        std::find(levels.begin(), levels.end(), i_Level) == levels.end() ||
        RateUsLevelsBlackList().find(entry) != std::string::npos || !IsAllowedToShow())
        return false;
    // The level is stored as asked before any answer comes in, so even Later does not bring the
    // popup back on the same level.
    SetRateUsLevelsBlackList(RateUsLevelsBlackList() + entry);
    show();
    m_IsShownRateUs = true;
    return m_IsShownRateUs;
}

std::int32_t RateUsPopUp::NumberOfStars() const
{
    // A star counts as lit when its image shows the schema's StarOn sprite. Changing
    // SelectedSchema while the popup is open would upset the count until the stars are lit again.
    const auto lit = std::count_if(Stars.begin(), Stars.end(),
                                   [this](const Lumo::Engine::Ref<Lumo::Engine::Image>& i_Star)
                                   { return i_Star && i_Star->GetSprite() == SelectedSchema.StarOn; });
    return static_cast<std::int32_t>(lit);
}

bool RateUsPopUp::IsFiveStars() const
{
    // Looks for an unlit star rather than counting to five, so the test follows the length of
    // Stars; unset references are skipped.
    return std::none_of(Stars.begin(), Stars.end(),
                        [this](const Lumo::Engine::Ref<Lumo::Engine::Image>& i_Star)
                        { return i_Star && i_Star->GetSprite() == SelectedSchema.StarOff; });
}

bool RateUsPopUp::IsShown() const
{
    const Lumo::Engine::GameObject* const root = CanvasRoot.Get();
    return root != nullptr && root->ActiveSelf();
}

void RateUsPopUp::show()
{
    Lumo::Engine::GameObject* const root = CanvasRoot.Get();
    if (root == nullptr)
        return;
    root->SetActive(true);
    // Stars are redrawn at each showing, so a rating from an earlier showing does not carry over.
    lightStars(StarsOnByDefault ? Stars.size() : 0);
    setUpButtons();
}

void RateUsPopUp::hide()
{
    if (Lumo::Engine::GameObject* const root = CanvasRoot.Get())
        root->SetActive(false);
}

void RateUsPopUp::setUpButtons()
{
    if (ExtendedButton* const later = ButtonLater.Get())
        later->Setup([this] { LaterDown(); });
    if (ExtendedButton* const no = ButtonNo.Get())
        no->Setup([this] { NoDown(); });
    if (ExtendedButton* const yes = ButtonYes.Get())
    {
        yes->Setup([this] { YesDown(); });
        // With the stars starting unlit, Yes stays locked until StarDown unlocks it, so a Yes
        // always follows a chosen rating.
        if (!StarsOnByDefault)
            yes->SetInteractable(false);
    }
    // Each callback carries its own button, because StarDown works out the rating from that
    // button's place among its siblings.
    for (const Lumo::Engine::Ref<ExtendedButton>& star : StarsButtons)
        if (ExtendedButton* const button = star.Get())
            button->Setup([this, button] { StarDown(*button); });
}

void RateUsPopUp::lightStars(std::size_t i_Count)
{
    // Stars below i_Count get the lit sprite and the rest the unlit one: a count of 3 lights
    // indices 0 to 2. Pressing a lower star therefore also takes stars away.
    for (std::size_t index = 0; index < Stars.size(); ++index)
        if (Lumo::Engine::Image* const star = Stars[index].Get())
            star->SetSprite(index < i_Count ? SelectedSchema.StarOn : SelectedSchema.StarOff);
}

void RateUsPopUp::StarDown(const ExtendedButton& i_Star)
{
    if (ExtendedButton* const yes = ButtonYes.Get())
        yes->SetInteractable(true);
    // Sibling indices start at 0, so the third star has index 2 and lights 3. Another object
    // placed before the star buttons under the same parent would shift every rating.
    lightStars(i_Star.GetTransform().SiblingIndex() + 1);
}

void RateUsPopUp::LaterDown()
{
    // Later leaves the permission as it is, so another listed level can still ask.
    if (AnalyticsManager* const analytics = AnalyticsManager::Instance())
        analytics->LogRateUsEvent("Later");
    hide();
}

void RateUsPopUp::NoDown()
{
    // A No ends the asking for good: the permission is stored and IsAllowedToShow refuses each
    // later request.
    SetIsAllowedToShow(false);
    if (AnalyticsManager* const analytics = AnalyticsManager::Instance())
        analytics->LogRateUsEvent("No");
    hide();
}

void RateUsPopUp::YesDown()
{
    // Yes also ends the asking, whatever the number of stars.
    SetIsAllowedToShow(false);
    if (AnalyticsManager* const analytics = AnalyticsManager::Instance())
        analytics->LogRateUsEvent("Yes", NumberOfStars());
    // A rating with any unlit star is only logged; the store page opens just for a fully lit row.
    if (IsFiveStars())
        GeneralEditor::OpenAppStoreURL();
    hide();
}

} // namespace OrvaneSDKSlim
