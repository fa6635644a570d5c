#pragma once
// The kinds of collectable the framework keeps a stored balance of; a balance is stored under
// the member's name ("Coin").

#include "engine/assets/EnumNames.h"

#include <string_view>

namespace OrvaneSDKSlim
{

enum class eCollectableType
{
    Coin = 0
};
LUMO_ENUM_NAMES(eCollectableType, Coin)

// The member's name, which is also its storage key; empty for a value without a member.
inline std::string_view CollectableKey(eCollectableType i_Type)
{
    const Lumo::Engine::EnumNames::Entry* const entry =
        Lumo::Engine::EnumNamesOf<eCollectableType>().Find(static_cast<std::int64_t>(i_Type));
    return entry != nullptr ? entry->Name : std::string_view{};
}

} // namespace OrvaneSDKSlim
