#pragma once
// One icon of a shop page: the entry's picture, its price on every price text, the highlight when
// it is selected, and one of four looks: worn, owned, buyable, or too expensive. It redraws itself
// whenever the worn entry, an entry's ownership or the wallet changes while it is shown, so prices
// turn buyable as coins are earned. A tap selects it (and wears an owned entry); its buy button
// buys the entry when the wallet covers the price. The player and gun icons say which catalogue.

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Lumo::Engine
{
class GameObject;
class Image;
class Reflector;
class Text;
struct Sprite;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class ShopIconBase : public Engine::Component
{
public:
    using IconEvent = Engine::Event<ShopIconBase&>;

    // The icon was tapped (its page selects it).
    IconEvent DownListeners;

    // Bound to the icon's button and to its buy button.
    void DownSelect();
    void DownBuy();
    void UpdateGraphic();

    bool IsSelected() const;
    void SetSelected(bool i_Selected);

    virtual bool HasEntry() const = 0;
    virtual std::string EntryName() const = 0;
    virtual std::string EntryTitle() const = 0;
    virtual std::int32_t EntryPrice() const = 0;
    virtual bool IsEntryOpen() const = 0;
    virtual std::string WornName() const = 0;
    virtual Engine::AssetRef<Engine::Sprite> EntryIcon() const = 0;
    // Makes the entry the worn one.
    virtual void Wear() = 0;
    // Spends the price and opens the entry together; false when the wallet is short.
    virtual bool Buy() = 0;
    // A try of the entry for the price (0: paid with a video); false when the wallet is short.
    virtual bool Try(std::int32_t i_Price) = 0;

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void subscribeCatalogue() = 0;
    virtual void unsubscribeCatalogue() = 0;
    // After a purchase: the player icon's feedback.
    virtual void bought() {}
    // Redraws when shown (the catalogue and wallet events call it).
    void refresh();

private:
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::GameObject> m_Rays; // on exactly while selected
    std::vector<Engine::Ref<Engine::Text>> m_Costs;
    Engine::Ref<Engine::GameObject> m_Buy;
    Engine::Ref<Engine::GameObject> m_NoCoins;
    Engine::Ref<Engine::GameObject> m_Current;
    Engine::Ref<Engine::GameObject> m_Owned;
};

} // namespace Lumo::Game::UI
