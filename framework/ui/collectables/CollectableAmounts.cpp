/*
 * Splits an amount into icons with integer arithmetic and turns counts into text. SendIconCount
 * can answer 0, which is why ShareOf and DelayAfter accept a count of 0. CountFormat::Text joins
 * HideBigNumber and Format, and the format it remembers is the only state kept here.
 */
#include "framework/ui/collectables/CollectableAmounts.h"

#include <algorithm>
#include <clocale>
#include <fmt/format.h>

namespace OrvaneSDKSlim::CollectableAmounts
{

std::int32_t SendIconCount(std::int32_t i_Amount, const CollectableSendBaseData& i_Data)
{
    if (i_Data.IsSpecificAmount)
        return std::max(i_Data.SendAmount, 0);
    // The division drops the rest: 25 at a cost of 10 gives 2 icons, and an amount below the cost
    // gives none.
    const std::int32_t perCost = i_Data.ItemCost != 0 ? i_Amount / i_Data.ItemCost : 0;
    return std::max(std::min(perCost, i_Data.MaxAmount), 0);
}

std::int32_t ShareOf(std::int32_t i_Amount, std::int32_t i_Count, std::int32_t i_Index)
{
    // With no icons the whole amount is answered, which also keeps zero out of the divisions
    // below.
    if (i_Count <= 0)
        return i_Amount;
    // The shares add up to the amount exactly: 10 over 3 icons gives 3, 3 and 4.
    const std::int32_t share = i_Amount / i_Count;
    return i_Index == i_Count - 1 ? share + i_Amount % i_Count : share;
}

std::int32_t ReceiveIconCount(std::int32_t i_Amount, std::int32_t i_ItemCost, std::int32_t i_MaxAmount)
{
    const std::int32_t perCost = i_ItemCost != 0 ? i_Amount / i_ItemCost : 0;
    // The lower bound is applied last, so one icon plays even when the cost or the maximum is 0.
    return std::max(std::min(perCost, i_MaxAmount), 1);
}

float DelayAfter(std::int32_t i_Index, std::int32_t i_Count, float i_Delay,
                 const Lumo::Engine::FloatCurve& i_Curve)
{
    if (i_Count <= 0)
        return 0.0f;
    // The curve is read from 0 up to, but not at, 1: four icons read it at 0, 0.25, 0.5 and 0.75.
    return i_Delay * i_Curve.Evaluate(static_cast<float>(i_Index) / static_cast<float>(i_Count));
}

namespace
{

// i_Value with at most i_Decimals decimals, trailing zeros and a trailing separator dropped, in
// the current locale's decimal separator.
std::string decimals(double i_Value, int i_Decimals, std::string_view i_Suffix)
{
    std::string text = fmt::format("{:.{}f}", i_Value, i_Decimals);
    // Needs i_Decimals of at least 1: the point stops the loop, so "150.0" becomes "150" and not
    // "15".
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    // The separator is swapped last because the trimming above looks for a plain '.'.
    const char* const separator = std::localeconv()->decimal_point;
    if (separator != nullptr && std::string_view(separator) != ".")
        if (const auto dot = text.find('.'); dot != std::string::npos)
            text.replace(dot, 1, separator);
    return text.append(i_Suffix);
}

} // namespace

std::string HideBigNumber(std::int32_t i_Value)
{
    const double value = i_Value;
    // The larger half of each unit gives up one decimal: 12,340 reads "12.34k" but 123,456 reads
    // "123.5k".
    if (i_Value >= 100'000'000)
        return decimals(value / 1'000'000.0, 1, "M");
    if (i_Value >= 1'000'000)
        return decimals(value / 1'000'000.0, 2, "M");
    if (i_Value >= 100'000)
        return decimals(value / 1'000.0, 1, "k");
    if (i_Value >= 10'000)
        return decimals(value / 1'000.0, 2, "k");
    return std::to_string(i_Value);
}

std::string Format(std::string_view i_Format, std::string_view i_Text)
{
    static constexpr std::string_view k_Placeholder = "{0}";
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = i_Format.find(k_Placeholder); at != std::string_view::npos;
         at = i_Format.find(k_Placeholder, from))
    {
        // The search goes on behind the placeholder in the format, so a "{0}" inside the inserted
        // text is not replaced again.
        result.append(i_Format.substr(from, at - from)).append(i_Text);
        from = at + k_Placeholder.size();
    }
    return result.append(i_Format.substr(from));
}

std::string CountFormat::Text(std::string_view i_Current, std::int32_t i_Value, bool i_IsUseTextFormat,
                              bool i_IsHideBigNumbers)
{
    if (!i_IsUseTextFormat)
        return std::to_string(i_Value);
    // Stored once, since after the first call the text holds a written number and no longer the
    // format; i_Current is ignored from then on.
    if (!m_Format)
        m_Format = std::string(i_Current);
    return Format(*m_Format, i_IsHideBigNumbers ? HideBigNumber(i_Value) : std::to_string(i_Value));
}

} // namespace OrvaneSDKSlim::CollectableAmounts
