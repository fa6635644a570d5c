#pragma once
// The kinds of pooled interface objects; a pool's holder node and its copies are named after them.

#include "engine/assets/EnumNames.h"

#include <cstdint>
#include <string_view>

namespace OrvaneSDKSlim
{

enum class ePoolType
{
    CoinUI = 0,
    CollectableUI = 1,
    CollectableEarnMessage = 2
};
LUMO_ENUM_NAMES(ePoolType, CoinUI, CollectableUI, CollectableEarnMessage)

// The member's name; empty for a value without a member.
inline std::string_view PoolTypeName(ePoolType i_Type)
{
    const Lumo::Engine::EnumNames::Entry* const entry =
        Lumo::Engine::EnumNamesOf<ePoolType>().Find(static_cast<std::int64_t>(i_Type));
    return entry != nullptr ? entry->Name : std::string_view{};
}

} // namespace OrvaneSDKSlim
