#pragma once
// A shop page: one icon per catalogue entry in catalogue order, rebuilt each time the page shows
// with the worn entry selected; the title and preview of the entry last tapped; and the try-once
// offer for a selected entry not owned, paid with coins or a rewarded video ("RV_TryOnce_Skin_"
// and the entry's title with underscores for spaces; a video closed early still grants the try).
// Selecting and wearing are separate: tapping a locked entry previews it, only an open entry is
// worn. The player and gun pages say which catalogue and how the preview shows.

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{
class GameObject;
class Image;
class Reflector;
class Text;
class Transform;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class ShopIconBase;

class SkinContentBase : public Engine::Component
{
public:
    static constexpr std::string_view TryOncePlacementPrefix = "RV_TryOnce_Skin_";
    // The rewarded-video placement of a try of the entry with that title.
    static std::string TryOncePlacement(std::string_view i_Title);

    // Bound to the try buttons: by rewarded video, by coins.
    void DownTryOnce();
    void DownTryOnceCoins();

    // The first highlighted icon, or null.
    ShopIconBase* SelectedSkinIcon() const;
    std::string SelectedSkinName() const;
    // The try price of the selected entry; 0 with none selected.
    std::int32_t TryOnceCost() const;
    std::vector<ShopIconBase*> Icons() const;

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void OnEnable() override;

    virtual int catalogueCount() const = 0;
    // Gives the spawned icon the catalogue entry at the index.
    virtual ShopIconBase* setUpIcon(Engine::GameObject& io_Copy, int i_Index) = 0;
    virtual std::string wornName() const = 0;
    // Shows the entry (null: none) in the page's preview; dancing for an owned skin.
    virtual void preview(const ShopIconBase* i_Icon, bool i_Dance) = 0;
    // Title, icon and preview of the entry (null: none).
    void show(const ShopIconBase* i_Icon, bool i_Dance);

    void skinDownCallback(ShopIconBase& i_Icon);
    void refreshTryOnce();
    void grantTry(std::int32_t i_Price);
    void place(Engine::GameObject& io_Icon, int i_Index) const;

    Engine::Ref<Engine::Transform> m_RootTransform;
    Engine::Ref<Engine::GameObject> m_TryOnce;
    Engine::Ref<Engine::Text> m_TryOnceCost;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Image> m_PreviewIcon; // the shown entry's icon, large; optional
    Engine::TemplateRef<> ShopSkinIcon;
    std::vector<Engine::Ref<ShopIconBase>> m_Icons;
    std::int32_t m_Columns = 3;           // icons per row, laid out from the container's top middle
    glm::vec2 m_CellSize{300.0f, 320.0f}; // distance between icon centres, in canvas units
};

} // namespace Lumo::Game::UI
