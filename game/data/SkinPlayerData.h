#pragma once
// One player skin of the catalogue: its name (the skin model variant it selects), the title shown in
// the shop, its price, and its stored ownership and try-once count. The shop, the slot machine and
// the player's dressing read it; the shop and the slot machine open it or grant tries.

#include "engine/assets/Reflector.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <string>

namespace Lumo::Game::Data
{

struct SkinPlayerData
{
    using OpenedEvent = Engine::Event<SkinPlayerData&>;
    // A player skin became open (bought, won or granted a try).
    static inline OpenedEvent OpenedListeners;

    static constexpr std::string_view IsOpenKeyPrefix = "SkinsData.PlayerSkin.IsOpen";
    static constexpr std::string_view IsTryOnceKeyPrefix = "SkinsData.PlayerSkin.IsTryOnce";

    std::string Name;         // the skin model variant's name, also its key suffix
    std::string TitleName;    // shown to the player
    std::int32_t Price = 0;   // coins; a negative price is always owned
    bool IsSuperHero = false; // special skins, kept out of the ordinary prizes

    std::string IsOpenKey() const { return std::string(IsOpenKeyPrefix) + Name; }
    std::string IsTryOnceKey() const { return std::string(IsTryOnceKeyPrefix) + Name; }

    // Free, bought or won, or tried.
    bool IsOpen() const { return IsOpenWithoutTryOnce() || IsTryOnce(); }
    bool IsOpenWithoutTryOnce() const;
    bool IsTryOnce() const { return TryOnceCount() > 0; }
    std::int32_t TryOnceCount() const;

    // Stores the ownership, then announces the entry.
    void SetOpen();
    // Adds to the stored try count (never below 0); announces the entry when it is then open.
    void AddTryOnce(std::int32_t i_Count);

    void Reflect(Engine::Reflector& io_Reflector);
};

} // namespace Lumo::Game::Data
