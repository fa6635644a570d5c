#pragma once
// An ad network's error as the adapters hand it to the request's fail callbacks: a numeric code
// and a description. A code given as text is parsed as a decimal integer (0 when it is not one).

#include <cstdint>
#include <string>
#include <string_view>

namespace OrvaneSDKSlim
{

class IAdNetworkError
{
public:
    IAdNetworkError() = default;
    IAdNetworkError(std::int32_t i_Code, std::string i_Description);
    IAdNetworkError(std::string_view i_Code, std::string i_Description);

    std::int32_t getErrorCode() const { return code; }
    std::int32_t getCode() const { return code; }
    const std::string& getDescription() const { return description; }
    // "code : description".
    std::string ToString() const;

    std::string description;
    std::int32_t code = 0;
};

} // namespace OrvaneSDKSlim
