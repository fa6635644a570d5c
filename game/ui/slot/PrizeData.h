#pragma once
// One symbol of the slot machine: its prize type, its name (three equal names win), the icon the
// reels show for it (a reel knows a symbol by this very image) and the window that grants it.

#include "engine/assets/AssetRef.h"
#include "engine/assets/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <string>

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::UI
{

class SlotPrizeWindowBase;

enum class ePrize : std::int32_t
{
    Coin = 0,
    Weapon = 1,
    Skin = 2
};
LUMO_ENUM_NAMES(ePrize, Coin, Weapon, Skin)

struct PrizeData
{
    ePrize Prize = ePrize::Coin;
    std::string Name;                                 // identifies the symbol
    Engine::AssetRef<Engine::Sprite> Icon;            // its image on the reels
    Engine::Ref<SlotPrizeWindowBase> SlotPrizeWindow; // shown when three of it line up

    void Reflect(Engine::Reflector& io_Reflector);
};

// The same image: the same loaded sprite, or the same path while neither is loaded.
bool IsSameIcon(const Engine::AssetRef<Engine::Sprite>& i_A, const Engine::AssetRef<Engine::Sprite>& i_B);

} // namespace Lumo::Game::UI
