#pragma once
// One gun skin of the catalogue: its name (the weapon skin object it shows), title, price, stored
// ownership, and a try-once that lives only in memory, so it ends with the run. The shop and the
// slot machine open it or start a try; the player's weapon wears the worn one.

#include "engine/assets/Reflector.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <string>

namespace Lumo::Game::Data
{

struct SkinGunData
{
    using OpenedEvent = Engine::Event<SkinGunData&>;
    // A gun skin became open (bought, won or tried).
    static inline OpenedEvent OpenedListeners;

    static constexpr std::string_view IsOpenKeyPrefix = "SkinsData.GunSkin.IsOpen";

    std::string Name;
    std::string TitleName;
    std::int32_t Price = 0; // coins; a negative price is always owned

    std::string IsOpenKey() const { return std::string(IsOpenKeyPrefix) + Name; }

    bool IsOpen() const { return IsOpenWithoutTryOnce() || m_IsTryOnce; }
    bool IsOpenWithoutTryOnce() const;
    bool IsTryOnce() const { return m_IsTryOnce; }
    void SetIsTryOnce(bool i_IsTryOnce) { m_IsTryOnce = i_IsTryOnce; }

    // Stores the ownership, then announces the entry.
    void SetOpen();
    // Starts a try for this run, then announces the entry.
    void SetTryOnce();

    void Reflect(Engine::Reflector& io_Reflector);

private:
    bool m_IsTryOnce = false;
};

} // namespace Lumo::Game::Data
