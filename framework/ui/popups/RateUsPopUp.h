#pragma once
// The rate-us popup: on the levels and at the moment the settings asset names, it asks the player
// for a star rating once per level (each asked level joins a stored black list, "_5_"), until the
// player answers Yes or No. Later postpones to the next listed level; Yes logs the stars and, with
// every star lit, opens this game's store page. The analytics manager asks it at level load and
// after a win (TryShowRateUsOnSpecificLevel); the remote switch "IsRateUsEnabled" can turn it off.

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/popups/ePopupMode.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{
class GameObject;
class Image;
class Reflector;
class Text;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class ExtendedButton;

// One look of the popup (design data).
struct RateUsPopupSchema
{
    Lumo::Engine::AssetRef<Lumo::Engine::Sprite> PanelBg;
    Lumo::Engine::AssetRef<Lumo::Engine::Sprite> TitleBg;
    Lumo::Engine::Color TitleTextColor = Lumo::Engine::Color::White();
    Lumo::Engine::AssetRef<Lumo::Engine::Sprite> StarOn;
    Lumo::Engine::AssetRef<Lumo::Engine::Sprite> StarOff;
    Lumo::Engine::AssetRef<Lumo::Engine::Sprite> YesButtonBg;
    Lumo::Engine::Color YesButtonTextColor = Lumo::Engine::Color::White();

    void Reflect(Lumo::Engine::Reflector& io_Reflector);
};

class RateUsPopUp : public Lumo::Engine::Component
{
public:
    // The popup of the running scene, or null.
    static RateUsPopUp* Current();

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    // Shows the popup when it may ask on this level in this mode; answers whether it showed.
    bool TryShowRateUsOnSpecificLevel(std::int32_t i_Level, ePopupMode i_Mode);

    bool IsRateUsEnabled() const;
    ePopupMode RateUsPopupMode() const;
    std::vector<std::int32_t> RateUsLevels() const;
    std::string RateUsLevelsBlackList() const;
    void SetRateUsLevelsBlackList(std::string_view i_Value);
    bool IsAllowedToShow() const;
    void SetIsAllowedToShow(bool i_Value);
    // Stars showing the lit sprite.
    std::int32_t NumberOfStars() const;
    // No star shows the unlit sprite.
    bool IsFiveStars() const;
    bool IsShown() const;

    // The answers, bound to the three buttons.
    void LaterDown();
    void NoDown();
    void YesDown();
    // Lights the stars up to the pressed one (its position among its siblings).
    void StarDown(const ExtendedButton& i_Star);

    Lumo::Engine::Ref<ExtendedButton> ButtonLater;
    Lumo::Engine::Ref<ExtendedButton> ButtonNo;
    Lumo::Engine::Ref<ExtendedButton> ButtonYes;
    // The popup, shown and hidden as a whole.
    Lumo::Engine::Ref<Lumo::Engine::GameObject> CanvasRoot;
    std::vector<RateUsPopupSchema> Schemas;
    RateUsPopupSchema SelectedSchema;
    // The stars start lit.
    bool StarsOnByDefault = false;
    Lumo::Engine::Ref<Lumo::Engine::Image> PanelBg;
    Lumo::Engine::Ref<Lumo::Engine::Image> TitleBg;
    Lumo::Engine::Ref<Lumo::Engine::Text> TitleText;
    // In star order.
    std::vector<Lumo::Engine::Ref<Lumo::Engine::Image>> Stars;
    // One per star, siblings in star order.
    std::vector<Lumo::Engine::Ref<ExtendedButton>> StarsButtons;
    Lumo::Engine::Ref<Lumo::Engine::Image> YesButtonBg;
    Lumo::Engine::Ref<Lumo::Engine::Text> YesButtonTextColor;
    // Design-tool hint for a missing reference.
    std::string Message = "This field is missing a reference.";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The buttons under the root are reset whenever the root hides, so they are set up each time
    // the popup shows.
    void setUpButtons();
    void show();
    void hide();
    void lightStars(std::size_t i_Count);

    bool m_RepaintCanvas = false;
    bool m_IsShownRateUs = false;

    static inline Lumo::Engine::Ref<RateUsPopUp> s_Current;
};

} // namespace OrvaneSDKSlim
