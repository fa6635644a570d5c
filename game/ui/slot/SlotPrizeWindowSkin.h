#pragma once
// The skin prize windows: the player-skin window opens an ordinary skin the player does not own
// (any ordinary skin when all are owned) and dresses the player in it; the gun window opens the
// cheapest gun not owned (any gun when all are owned) and arms the player with it. Each shows the
// won skin's title and shop icon; with an empty catalogue nothing is granted and the window still opens
// and closes.

#include "engine/core/Ref.h"
#include "game/ui/slot/SlotPrizeWindowBase.h"

#include <string>

namespace Lumo::Engine
{
class Image;
class Text;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class SlotPrizeWindowSkinBase : public SlotPrizeWindowBase
{
public:
    void Reflect(Engine::Reflector& io_Reflector);

    // The name granted at the last opening; empty when nothing was.
    const std::string& GrantedName() const { return m_GrantedName; }

protected:
    void OnEnable() override;
    // Opens and wears a skin; answers its name and title, or an empty name.
    virtual std::string grant(std::string& o_Title) = 0;
    virtual ePrize prize() const = 0;

private:
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Image> m_Icon; // keeps its own picture when the skin has no icon
    std::string m_GrantedName;
};

class SlotPrizeWindowSkin : public SlotPrizeWindowSkinBase
{
protected:
    std::string grant(std::string& o_Title) override;
    ePrize prize() const override { return ePrize::Skin; }
};

class SlotPrizeWindowWeapon : public SlotPrizeWindowSkinBase
{
protected:
    std::string grant(std::string& o_Title) override;
    ePrize prize() const override { return ePrize::Weapon; }
};

} // namespace Lumo::Game::UI
