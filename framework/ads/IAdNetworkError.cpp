/*
 * Builds an ad network error from a numeric or a text code and formats it as one line.
 */
#include "framework/ads/IAdNetworkError.h"

#include <charconv>
#include <utility>

namespace OrvaneSDKSlim
{

IAdNetworkError::IAdNetworkError(std::int32_t i_Code, std::string i_Description)
    : description(std::move(i_Description)), code(i_Code)
{
}

IAdNetworkError::IAdNetworkError(std::string_view i_Code, std::string i_Description)
    : description(std::move(i_Description))
{
    std::int32_t parsed = 0;
    const char* const end = i_Code.data() + i_Code.size();
    const auto [stop, error] = std::from_chars(i_Code.data(), end, parsed);
    // The whole text must be the number: "-5" gives -5, while "12x", an empty text or a value
    // beyond 32 bits gives 0.
    code = error == std::errc() && stop == end ? parsed : 0;
}

std::string IAdNetworkError::ToString() const
{
    return std::to_string(code) + " : " + description;
}

} // namespace OrvaneSDKSlim
