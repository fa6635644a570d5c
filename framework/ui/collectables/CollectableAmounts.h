#pragma once
// The arithmetic of collectable payouts, shared by the collectable senders, the counters, the earn
// message and the older coin sender: how many icons carry an amount and what each one carries,
// the pause after each icon, and how counts are written ("9999", "12.34k", "2.5M").

#include "engine/render/effects/FloatCurve.h"
#include "framework/core/CollectableSendAnimData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace OrvaneSDKSlim::CollectableAmounts
{

// Icons a send of i_Amount uses: SendAmount with IsSpecificAmount, else the amount over ItemCost
// (0 when ItemCost is 0), at most MaxAmount. Never negative.
std::int32_t SendIconCount(std::int32_t i_Amount, const CollectableSendBaseData& i_Data);
// What icon i_Index of i_Count carries: the even share, and the last one also the remainder.
std::int32_t ShareOf(std::int32_t i_Amount, std::int32_t i_Count, std::int32_t i_Index);
// Icons a counter's receive burst plays: the change over the item cost, between 1 and the maximum.
std::int32_t ReceiveIconCount(std::int32_t i_Amount, std::int32_t i_ItemCost, std::int32_t i_MaxAmount);
// The pause after icon i_Index of i_Count.
float DelayAfter(std::int32_t i_Index, std::int32_t i_Count, float i_Delay,
                 const Lumo::Engine::FloatCurve& i_Curve);

// 10,000 and more as thousands or millions with one or two decimals ("12.34k", "150k", "2.5M"),
// smaller numbers (negative ones too) as plain integers.
std::string HideBigNumber(std::int32_t i_Value);
// The format with every "{0}" replaced by the text.
std::string Format(std::string_view i_Format, std::string_view i_Text);

// How a counter, a sender or an earn message writes a number: plainly, or into a format that is
// the text's own content read the first time it is needed.
class CountFormat
{
public:
    // i_Current is the text's content now (the format, the first time).
    std::string Text(std::string_view i_Current, std::int32_t i_Value, bool i_IsUseTextFormat,
                     bool i_IsHideBigNumbers);

private:
    std::optional<std::string> m_Format;
};

} // namespace OrvaneSDKSlim::CollectableAmounts
